/*
 * Shared dialog helpers: text read as numbers without regard to locale, buttons whose accessible
 * names drop the mnemonic ampersand, and an OK/Cancel row wired to accept and reject. It also
 * holds a colour swatch that repaints and emits changed whenever its colour is set.
 */
#include "widgets/dialog_fields.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/canvas_qpainter.h"
#include "platform/qt_text.h"

namespace {

// Removes leading and trailing whitespace; the cast to unsigned char keeps bytes above 127 valid
// input for isspace.
std::string trimmed(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

}  // namespace

QPushButton* namedButton(const QString& text, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  // The accessible name drops '&', the mnemonic marker, so "&OK" is read as "OK".
  b->setAccessibleName(QString(text).remove('&'));
  return b;
}

void addDialogButtons(QDialog* dialog, QVBoxLayout* layout, const QString& okText, const QString& cancelText) {
  auto* buttons = new QDialogButtonBox(dialog);
  QPushButton* ok = namedButton(okText.isEmpty() ? platform::qtr("Dialogs", "OK") : okText, dialog);
  // As the default button, OK is pressed by Enter.
  ok->setDefault(true);
  buttons->addButton(ok, QDialogButtonBox::AcceptRole);
  if (!cancelText.isEmpty()) buttons->addButton(namedButton(cancelText, dialog), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

unsigned parseUnsignedText(const std::string& text) {
  const std::string t = trimmed(text);
  // Only digits are accepted, with no sign. Empty text, non-digit text, more than ten characters
  // or a value above UINT_MAX all give 0, so 0 also means failure.
  if (t.empty() || t.size() > 10) return 0;
  unsigned long long v = 0;
  for (char c : t) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    v = v * 10 + static_cast<unsigned>(c - '0');
  }
  return v > UINT_MAX ? 0 : static_cast<unsigned>(v);
}

float parseDecimalText(const std::string& text) {
  std::string t = trimmed(text);
  for (char& c : t)
    if (c == ',') c = '.';
  if (t.empty()) return 0;
  // The point is the decimal point whatever the locale: parse by hand.
  size_t i = 0;
  bool negative = false;
  // One leading sign is allowed, so "-.5" gives −0.5, while "-" alone gives 0 because it has no
  // digits.
  if (t[i] == '+' || t[i] == '-') negative = t[i++] == '-';
  double v = 0, scale = 1;
  bool digits = false, point = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
      if (point) {
        scale /= 10;
        v += (c - '0') * scale;
      } else {
        v = v * 10 + (c - '0');
      }
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return 0;
    }
  }
  // Values above 3.0e38 would overflow a float, so they give 0.
  if (!digits || !std::isfinite(v) || v > 3.0e38) return 0;
  return static_cast<float>(negative ? -v : v);
}

std::optional<double> strictDecimalText(const QString& text) {
  QString t = text.trimmed();
  t.replace(',', '.');
  bool ok = false;
  // Unlike parseDecimalText, failure here is told apart from a real 0, and infinities or NaN are
  // refused.
  const double v = t.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string significantText(double value, int digits) {
  char buf[64];
  // %g drops trailing zeros and switches to exponent form for very large or small values, so 2.50
  // with 3 digits prints 2.5.
  std::snprintf(buf, sizeof buf, "%.*g", digits, value);
  return buf;
}

// --- colour swatch ------------------------------------------------------------------

ColourSwatch::ColourSwatch(platform::Colour c, QWidget* parent) : QWidget(parent), colour_(c) {
  setMinimumSize(48, 22);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ColourSwatch::setColour(platform::Colour c) {
  colour_ = c;
  update();
  // changed is emitted even when the new colour equals the old one.
  emit changed();
}

void ColourSwatch::pick(const QString& title) {
  const QColor chosen = QColorDialog::getColor(platform::toQColor(colour_), this, title);
  // An invalid colour means the dialog was cancelled, so the current colour stays.
  if (chosen.isValid()) setColour(platform::fromQColor(chosen));
}

void ColourSwatch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(Qt::black);
  p.setBrush(isEnabled() ? platform::toQColor(colour_) : QColor(0x80, 0x80, 0x80));
  // A disabled swatch paints grey; the rectangle is shrunk by one pixel so its right and bottom
  // outline fall inside the widget.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}
