#pragma once
// The small dialogs of the frame: the drawing scale of a new project, the
// grid settings and the about box. What they decide is in the plain
// functions below; the widgets show and collect.

#include <QDialog>
#include <optional>
#include <string>

#include "platform/canvas.h"
#include "widgets/dialog_fields.h"

class QLineEdit;

// "Podaj skalę rysunku": the denominator n of 1:n.
class CDlgProjScale : public QDialog {
  Q_OBJECT
 public:
  explicit CDlgProjScale(QWidget* parent = nullptr);
  // 100 until OK reads the edit; 0 when the edit holds no number.
  unsigned denominator = 100;
  QLineEdit* edit() const { return edit_; }

 public slots:
  void accept() override;

 private:
  QLineEdit* edit_;
};

// "Ustawienia siatki": the grid step in metres and the grid colour.
class CDlgGrid : public QDialog {
  Q_OBJECT
 public:
  CDlgGrid(float step, platform::Colour colour, QWidget* parent = nullptr);
  // The step as typed (0 when not a number) and the working colour.
  float step;
  platform::Colour colour() const;
  QLineEdit* edit() const { return edit_; }

 public slots:
  void accept() override;

 private:
  QLineEdit* edit_;
  ColourSwatch* swatch_;
};

// "Podaj nazwę:": one line of text. The caller reads `result` however the
// dialog was closed: what the field held, at most 98 characters.
class CDlgTextIn : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kMaxLength = 98;
  // `initialText` is Windows-1250.
  explicit CDlgTextIn(const std::string& initialText, QWidget* parent = nullptr);
  std::string result;  // Windows-1250
  QLineEdit* edit() const { return edit_; }

 private:
  QLineEdit* edit_;
};

// The about box.
class CAboutDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};
