#pragma once
// What every dialog of the program builds with: numbers read from edits the
// way the dialogs read them, buttons named for assistive technology, the
// row of OK and Cancel below everything, and a colour swatch with its colour
// dialog.

#include <QDialog>
#include <QWidget>
#include <optional>
#include <string>

#include "platform/canvas.h"

class QPushButton;
class QVBoxLayout;

// The text of an edit read as an unsigned number; 0 when it is not one.
unsigned parseUnsignedText(const std::string& text);
// The text of an edit read as a decimal number (a decimal comma counts as
// the point); 0 when it is not one.
float parseDecimalText(const std::string& text);
// A field that must hold a whole decimal number (a decimal comma counts as
// the point); nothing when it does not.
std::optional<double> strictDecimalText(const QString& text);
// A float shown with `digits` significant digits, without trailing zeros.
std::string significantText(double value, int digits);

// A button named for assistive technology by its text.
QPushButton* namedButton(const QString& text, QWidget* parent);
// The dialog's buttons below everything else: `okText` (translated by the
// caller; without one, "OK") accepts and is the default; `cancelText`, when
// given, rejects.
void addDialogButtons(QDialog* dialog, QVBoxLayout* layout, const QString& okText = {},
                      const QString& cancelText = {});

// A rectangle filled with a colour and outlined in black; "zmień" beside it
// opens the colour dialog.
class ColourSwatch : public QWidget {
  Q_OBJECT
 public:
  explicit ColourSwatch(platform::Colour c, QWidget* parent = nullptr);
  platform::Colour colour() const { return colour_; }
  void setColour(platform::Colour c);
  // The standard colour dialog with the current colour chosen; Cancel keeps it.
  void pick(const QString& title);

 signals:
  void changed();

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  platform::Colour colour_;
};
