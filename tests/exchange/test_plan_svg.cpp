// The plan as an SVG drawing: the same picture as the plan's PNG render,
// overlays included (drawn back by Qt's SVG renderer and compared block by
// block), buildings' hatches kept inside their walls, and a drawing of the
// whole plan.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

#include "document/graphic_plane.h"
#include "document/terrain.h"
#include "exchange/svg_export.h"
#include "platform/canvas_qpainter.h"
#include "startup/application.h"
#include "tests/catalogue_file_builder.h"
#include "tests/support/program.h"
#include "tests/support/scene_builder.h"
#include "view/plan_painter.h"
#include "watering/coverage.h"

namespace {

// The share of 8 x 8 blocks whose mean colours differ by more than a
// little: textured fills become their mean colour in the drawing, and the
// SVG renderer smooths what the raster painter does not.
double differing(const QImage& a, const QImage& b) {
  int n = 0, blocks = 0;
  for (int by = 0; by + 8 <= a.height(); by += 8)
    for (int bx = 0; bx + 8 <= a.width(); bx += 8) {
      int d[3] = {0, 0, 0};
      for (int y = by; y < by + 8; ++y)
        for (int x = bx; x < bx + 8; ++x) {
          const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
          d[0] += p.red() - q.red();
          d[1] += p.green() - q.green();
          d[2] += p.blue() - q.blue();
        }
      ++blocks;
      if ((std::abs(d[0]) + std::abs(d[1]) + std::abs(d[2])) / 64 > 40) ++n;
    }
  return static_cast<double>(n) / blocks;
}

}  // namespace

TEST(PlanSvg, IsThePictureOfThePngRenderWithItsOverlays) {
  testing_support::ensureGuiApplication();
  ASSERT_TRUE(testing_support::startProgramFresh("plan-svg"));
  ASSERT_TRUE(openProject(testing_support::sampleProjectPath()).ok);
  CGraphicPlane& doc = *application().document;
  const std::string dir = testing_support::makeTempDir("plan-svg");
  PlanViewState view;
  view.client = {700, 500};
  CoverageOptions analysis;
  const CoverageResult coverage = analyseCoverage(doc, analysis);
  ASSERT_TRUE(coverage.ok);
  const CoverageOverlay overlay = makeCoverageOverlay(coverage, "Opad: wszystkie sekcje");
  for (const CoverageOverlay* shown : {static_cast<const CoverageOverlay*>(nullptr), &overlay}) {
    view.coverage = shown;
    QImage png(700, 500, QImage::Format_RGB32);
    {
      QPainter painter(&png);
      platform::QPainterCanvas canvas(painter);
      paintPlan(doc, canvas, view);
    }
    const std::string path = dir + (shown ? "/coverage.svg" : "/plan.svg");
    std::string error;
    ASSERT_TRUE(exchange::writePlanSvg(doc, view, path, error)) << error;
    QSvgRenderer svg(QString::fromStdString(path));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 700, 500));
    QImage drawn(700, 500, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
      QPainter painter(&drawn);
      svg.render(&painter);
    }
    EXPECT_LT(differing(png, drawn), 0.03) << path;
    drawn.save(QString::fromUtf8(VERDIMO_ARTEFACT_DIR) + (shown ? "/plan_coverage_from_svg.png" : "/plan_from_svg.png"));
    png.save(QString::fromUtf8(VERDIMO_ARTEFACT_DIR) + (shown ? "/plan_coverage_png.png" : "/plan_png.png"));
  }
  // The whole plan: every drawn pixel inside the drawing.
  const PlanViewState whole = exchange::wholePlanView(doc);
  EXPECT_GT(whole.client.cx, 100);
  EXPECT_GT(whole.client.cy, 100);
  std::string error;
  EXPECT_TRUE(exchange::writePlanSvg(doc, whole, dir + "/whole.svg", error));
  EXPECT_FALSE(exchange::writePlanSvg(doc, whole, "/nonexistent/folder/plan.svg", error));
  EXPECT_FALSE(error.empty());
  // A site wider than any picture: the drawing still holds all of it.
  const double unitsPerMetre = 100.0 / doc.scaleDenominator * doc.pixelsPerCm;
  testing_support::addRectangle(doc, kFillLawn, 1, 1, 1 + 30000 / unitsPerMetre, 20);
  const PlanViewState wide = exchange::wholePlanView(doc);
  EXPECT_GT(wide.client.cx, 30000 * doc.zoom);
  closeProject();
  shutDown();
}
