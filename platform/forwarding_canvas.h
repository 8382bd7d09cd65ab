/*
 * Passes every state setting, query, clip and drawing call of the Canvas interface straight to the
 * canvas given at construction, so a subclass overrides only the calls it changes and inherits the
 * rest. No state is held here: pen, brush, font, origin, halo and clip are all read back from the
 * device. A query therefore reports whatever the device holds, including changes made to the
 * device directly rather than through this canvas.
 */
#pragma once
// A canvas that hands everything to another, for canvases that change only
// what they must of what is drawn (the printed sheet's frame clip, an SVG
// drawing's fills).

#include "platform/canvas.h"

namespace platform {

class ForwardingCanvas : public Canvas {
 public:
  // The device is held by reference and not owned. It must outlive this canvas, and calls made
  // through either one act on the same state.
  explicit ForwardingCanvas(Canvas& device) : d_(device) {}

  void setPen(const Pen& pen) override { d_.setPen(pen); }
  Pen pen() const override { return d_.pen(); }
  void setBrush(const Brush& brush) override { d_.setBrush(brush); }
  Brush brush() const override { return d_.brush(); }
  void setFont(const Font& font) override { d_.setFont(font); }
  Font font() const override { return d_.font(); }
  void setTextColour(Colour c) override { d_.setTextColour(c); }
  Colour textColour() const override { return d_.textColour(); }
  void setBackgroundColour(Colour c) override { d_.setBackgroundColour(c); }
  Colour backgroundColour() const override { return d_.backgroundColour(); }
  void setOpaqueBackground(bool opaque) override { d_.setOpaqueBackground(opaque); }
  bool opaqueBackground() const override { return d_.opaqueBackground(); }
  void setRasterOp(RasterOp op) override { d_.setRasterOp(op); }
  RasterOp rasterOp() const override { return d_.rasterOp(); }
  void setViewportOrigin(Point origin) override { d_.setViewportOrigin(origin); }
  Point viewportOrigin() const override { return d_.viewportOrigin(); }
  void setTextHalo(int width, Colour c) override { d_.setTextHalo(width, c); }
  int textHaloWidth() const override { return d_.textHaloWidth(); }
  Colour textHaloColour() const override { return d_.textHaloColour(); }
  void setClipRect(const Rect& r) override { d_.setClipRect(r); }
  void setClipPolygon(const std::vector<Point>& points) override { d_.setClipPolygon(points); }
  void setClipEllipse(const Rect& box) override { d_.setClipEllipse(box); }
  void resetClip() override { d_.resetClip(); }
  void line(Point from, Point to) override { d_.line(from, to); }
  void polyline(const std::vector<Point>& points) override { d_.polyline(points); }
  void polygon(const std::vector<Point>& points) override { d_.polygon(points); }
  void rectangle(const Rect& r) override { d_.rectangle(r); }
  void ellipse(const Rect& box) override { d_.ellipse(box); }
  void arc(const Rect& box, Point start, Point end) override { d_.arc(box, start, end); }
  void fillRect(const Rect& r, Colour c) override { d_.fillRect(r, c); }
  void drawImage(const Rect& dest, const Image& image, const Rect& source) override {
    d_.drawImage(dest, image, source);
  }
  void text(Point at, const std::string& text) override { d_.text(at, text); }
  Size textExtent(const std::string& text) const override { return d_.textExtent(text); }

 protected:
  // Protected so that an overriding subclass can still reach the device itself, passing a call on
  // after changing only what it must. Every forwarding method above goes through this same
  // reference.
  Canvas& d_;
};

}  // namespace platform
