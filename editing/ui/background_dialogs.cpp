/*
 * Builds the two background-image dialogs. CBmpProp lets the designer pick an image file, asking
 * first when the plan already has one. Each new file has its georeference read, and a usable one
 * is offered as the drawing scale. "Wstaw" stores the scale denominator and options in public
 * fields for the caller. CDlgScale is modeless: it switches the plan view to the two-point tool
 * (97) or the base-segment tool (90) and hooks the editor's measuring callbacks into its read-only
 * fields. "Skaluj" turns the measured pixels and the typed metres into the document's scale
 * denominator, and finish() puts the view back and deletes the dialog.
 */
#include "editing/ui/background_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "document/graphic_plane.h"
#include "editing/background_scale.h"
#include "editing/ui/plan_view.h"
#include "exchange/georef.h"
#include "platform/file_sys.h"
#include "platform/message_sink.h"
#include "platform/numtext.h"
#include "platform/qt_text.h"
#include "widgets/dialog_fields.h"

using platform::cp;

namespace {

QLineEdit* readOnlyEdit(const QString& name, const QString& accessible, QWidget* parent) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setReadOnly(true);
  e->setAccessibleName(accessible);
  return e;
}

}  // namespace

// --- insert dialog ---------------------------------------------------------------------------

CBmpProp::CBmpProp(const CGraphicPlane& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
  setWindowTitle(tr("Właściwości wstawiania bitmapy"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  auto* fileRow = new QHBoxLayout;
  QPushButton* locate = namedButton(tr("Lokalizuj"), this);
  file_ = readOnlyEdit("edit1018", tr("Plik bitmapy"), this);
  file_->setMinimumWidth(360);
  // An existing background shows its stored file name; otherwise a placeholder shows until
  // "Lokalizuj" picks a file.
  file_->setText(doc.hasBackground ? QString::fromStdString(doc.backgroundFile) : tr("........Nie.wybrano......."));
  fileRow->addWidget(locate);
  fileRow->addWidget(file_, 1);
  layout->addLayout(fileRow);

  auto* group = new QGroupBox(tr("Parametry skali"), this);
  auto* grid = new QGridLayout(group);
  auto* scaleLabel = new QLabel(tr("Skala rysunku:"), group);
  scale_ = new QLineEdit("100", group);
  scale_->setObjectName("edit1020");
  scale_->setAccessibleName(scaleLabel->text());
  scale_->setMaximumWidth(90);
  scaleLabel->setBuddy(scale_);
  auto* scaleRow = new QHBoxLayout;
  scaleRow->addWidget(scaleLabel);
  scaleRow->addWidget(new QLabel("1:", group));
  scaleRow->addWidget(scale_);
  scaleRow->addStretch(1);
  grid->addLayout(scaleRow, 0, 0);
  fromSegment_ = new QCheckBox(tr("Skaluj na podstawie zaznaczonego odcinka i odległości"), group);
  fromSegment_->setObjectName("check1002");
  fromSegment_->setAccessibleName(fromSegment_->text());
  grid->addWidget(fromSegment_, 1, 0);
  georef_ = new QCheckBox(tr("Skala z georeferencji obrazu (GeoTIFF, plik world)"), group);
  georef_->setObjectName("checkGeoref");
  georef_->setAccessibleName(georef_->text());
  // Stays disabled until readGeoreference finds a usable scale for a chosen picture.
  georef_->setEnabled(false);
  grid->addWidget(georef_, 2, 0);
  georefNote_ = new QLabel(group);
  georefNote_->setWordWrap(true);
  grid->addWidget(georefNote_, 3, 0);
  layout->addWidget(group);
  // While the georeference is on, the typed scale and the segment option cannot be used. The field
  // shows the rounded picture scale, never below 1: for example, 2499.6 gives 2500. Turning it off
  // re-enables the fields but leaves that text.
  connect(georef_, &QCheckBox::toggled, this, [this](bool on) {
    scale_->setEnabled(!on);
    fromSegment_->setEnabled(!on);
    if (on) {
      fromSegment_->setChecked(false);
      scale_->setText(QString::number(std::max(1L, std::lround(pictureScale_))));
    }
  });
  addDialogButtons(this, layout, tr("Wstaw"), tr("Anuluj"));
  connect(locate, &QPushButton::clicked, this, &CBmpProp::locate);
}

void CBmpProp::locate() {
  // Replacing an existing background needs OK; any other answer leaves the choice as it was.
  if (doc_.hasBackground) {
    const platform::MessageAnswer a = platform::messages().show(
        {cp(tr("Bitmapa juz jest w projekcje!! Zmienic ja ??")), cp(tr("Info!!!")), platform::MessageIcon::Question,
         platform::MessageButtons::OkCancel});
    if (a != platform::MessageAnswer::Ok) return;
  }
  // Where the present image lies, else the projects folder.
  const QString folder = doc_.hasBackground && !doc_.backgroundFile.empty() &&
                                 doc_.backgroundFile != doc_.backgroundTempFile
                             ? QFileInfo(QString::fromStdString(doc_.backgroundFile)).absolutePath()
                             : QString::fromStdString(platform::fileSys().dirPath(platform::UserProjectsDir));
  QFileDialog dlg(this, tr("Lokalizuj"), folder,
                  tr("Wszystkie formaty (*.bmp *.png *.jpg *.jpeg *.tif);;Bitmapa (*.bmp);;Bitmapa png(*.png);;"
                     "Bitmapa jpg(*.jpg);;Bitmapa jpeg(*.jpeg);;Bitmapa tif(*.tif)"));
  dlg.setObjectName("imageDialog");
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setOption(QFileDialog::ReadOnly);
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  dlg.setFileMode(QFileDialog::ExistingFile);
  // Cancelling keeps any earlier choice and its georeference intact.
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
  chosenPath = QFileInfo(dlg.selectedFiles().front()).absoluteFilePath();
  chosenTitle = QFileInfo(chosenPath).fileName();
  chosen = true;
  file_->setText(chosenPath);
  readGeoreference();
}

void CBmpProp::readGeoreference() {
  // Reset first, so a previous picture's scale cannot survive a file without georeference.
  pictureScale_ = 0;
  const std::optional<georef::PixelSize> pixel = georef::pixelSizeOf(chosenPath.toStdString());
  if (pixel) pictureScale_ = georef::scaleForPixel(pixel->metres);
  // Only a scale from 1 to 1e6 is offered. Outside that range the box is disabled and unchecked,
  // and the note explains only when a georeference existed.
  const bool usable = pixel && pictureScale_ >= 1 && pictureScale_ <= 1.0e6;
  georef_->setEnabled(usable);
  georef_->setChecked(usable);
  if (!usable) {
    georefNote_->setText(pixel ? tr("Georeferencja obrazu daje skalę spoza zakresu: ustaw ją ręcznie.") : QString());
    georeferenceNote.clear();
    return;
  }
  // The note gives the pixel size in centimetres, its source and the scale; the caller shows it
  // after inserting.
  georeferenceNote = tr("Piksel %1 cm (%2), skala rysunku 1:%3.")
                         .arg(QString::fromStdString(platform::formatFixedComma(pixel->metres * 100, 2)))
                         .arg(QString::fromStdString(pixel->source))
                         .arg(QString::fromStdString(platform::formatG6(pictureScale_)));
  if (!pixel->note.empty()) georeferenceNote += " " + platform::toQString(pixel->note);
  georefNote_->setText(georeferenceNote);
}

void CBmpProp::accept() {
  // Without a chosen file, "Wstaw" closes the dialog as rejected.
  if (!chosen) {
    QDialog::reject();
    return;
  }
  scaleDenominator = parseUnsignedText(platform::fromQString(scale_->text()));
  // A zero denominator keeps the dialog open with the text selected for retyping.
  if (scaleDenominator == 0) {
    // A plan of scale 1:0 has no size on the ground.
    platform::tell(cp(tr("Podaj skalę rysunku większą od zera.")), cp(tr("Właściwości wstawiania bitmapy")),
                   platform::MessageIcon::Warning);
    scale_->setFocus();
    scale_->selectAll();
    return;
  }
  scaleFromSegment = fromSegment_->isChecked();
  // Holds the unrounded georeferenced scale only when the box is enabled and checked; otherwise it
  // is 0 and the typed denominator applies.
  georeferencedScale = georef_->isEnabled() && georef_->isChecked() ? pictureScale_ : 0;
  QDialog::accept();
}

// --- scaling dialog ------------------------------------------------------------------------

CDlgScale::CDlgScale(CProjWnd& view, std::function<void()> resetZoom)
    : QDialog(&view), view_(view), resetZoom_(std::move(resetZoom)) {
  setWindowTitle(tr("Skalowanie"));
  setAccessibleName(windowTitle());
  // Modeless, so the plan can be clicked to measure while the dialog stays open.
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  // The group is exclusive, so only one tool button is ever checked; scale() reads which one.
  auto* tools = new QButtonGroup(this);
  twoPoints_ = namedButton(tr("Wybierz 2 punkty na rysunku."), this);
  frameTool_ = namedButton(tr("Zaznacz odcinek bazowy na rysunku."), this);
  int row = 0;
  for (QPushButton* b : {twoPoints_, frameTool_}) {
    b->setCheckable(true);
    // With autoDefault off, Enter goes to the default "Skaluj" button instead of a tool button.
    b->setAutoDefault(false);
    tools->addButton(b);
  }
  grid->addWidget(twoPoints_, row++, 0, 1, 3);
  auto* pointsLabel = new QLabel(tr("Odległość pomiędzy punktami"), this);
  points_ = readOnlyEdit("edit1014", pointsLabel->text(), this);
  grid->addWidget(pointsLabel, row, 0);
  grid->addWidget(points_, row, 1);
  grid->addWidget(new QLabel(tr("w pikselach"), this), row++, 2);
  grid->addWidget(frameTool_, row++, 0, 1, 3);
  auto* segmentLabel = new QLabel(tr("Długość odcinka bazowego"), this);
  segment_ = readOnlyEdit("edit1015", segmentLabel->text(), this);
  grid->addWidget(segmentLabel, row, 0);
  grid->addWidget(segment_, row, 1);
  grid->addWidget(new QLabel(tr("w pikselach"), this), row++, 2);
  auto* metresLabel = new QLabel(tr("Wpisz odległość w metrach"), this);
  metres_ = new QLineEdit("0", this);
  metres_->setObjectName("edit1013");
  metres_->setAccessibleName(metresLabel->text());
  metres_->setMaxLength(9);
  metresLabel->setBuddy(metres_);
  grid->addWidget(metresLabel, row, 0);
  grid->addWidget(metres_, row++, 1);
  layout->addLayout(grid);

  QPushButton* scaleButton = namedButton(tr("Skaluj"), this);
  scaleButton->setDefault(true);
  layout->addWidget(scaleButton, 0, Qt::AlignRight);
  auto* group = new QGroupBox(tr("Wyliczona skala rysunku"), this);
  auto* resultRow = new QHBoxLayout(group);
  result_ = readOnlyEdit("edit1042", group->title(), group);
  resultRow->addWidget(new QLabel("1:", group));
  resultRow->addWidget(result_, 1);
  layout->addWidget(group);
  QPushButton* use = namedButton(tr("Użyj wyliczoną skalę"), this);
  use->setAutoDefault(false);
  layout->addWidget(use);

  connect(twoPoints_, &QPushButton::clicked, this, [this] { chooseTool(kToolTwoPoints); });
  connect(frameTool_, &QPushButton::clicked, this, [this] { chooseTool(kToolBaseSegment); });
  connect(scaleButton, &QPushButton::clicked, this, &CDlgScale::scale);
  connect(use, &QPushButton::clicked, this, &CDlgScale::finish);

  // These lambdas capture this, so the destructor clears them before the dialog is gone.
  PlanEditor& editor = view_.editor();
  editor.onTwoPointsMeasured = [this](int d) { points_->setText(QString::number(d)); };
  editor.onBaseSegmentMeasured = [this](int n) { segment_->setText(QString::number(n)); };

  // The dialog opens with the two-point tool active. The scaleDialogOpen flag set here is cleared
  // only in finish().
  twoPoints_->setChecked(true);
  view_.cancelTool();
  view_.setTool(kToolTwoPoints);
  view_.document().toolKind = 1000;
  if (resetZoom_) resetZoom_();
  view_.document().scaleDialogOpen = 1;
  view_.refresh();
}

// Unhooked here, so the editor never calls into a deleted dialog.
CDlgScale::~CDlgScale() {
  PlanEditor& editor = view_.editor();
  editor.onTwoPointsMeasured = nullptr;
  editor.onBaseSegmentMeasured = nullptr;
}

void CDlgScale::chooseTool(int tool) {
  // Switching tools first cancels whatever the view was doing with the previous one.
  view_.cancelTool();
  view_.setTool(tool);
  view_.document().toolKind = 1000;
  if (tool == kToolBaseSegment) {
    // The scale bar is measured in the image's own pixels.
    if (resetZoom_) resetZoom_();
    view_.refresh();
  }
}

void CDlgScale::scale() {
  // The frame tool's button decides the source: the base-segment length when checked, else the
  // two-point distance.
  const QLineEdit* measured = frameTool_->isChecked() ? segment_ : points_;
  // QString::toInt gives 0 for empty or non-numeric text, so an unmeasured field yields 0 and the
  // "measure first" message.
  const int pixels = measured->text().trimmed().toInt();
  const double metres = metresText(platform::fromQString(metres_->text()));
  CGraphicPlane& doc = view_.document();
  const std::optional<double> n = scaleFromSegment(pixels, doc.pixelsPerCm, metres);
  // An empty result is explained by the pixels: no positive pixel count asks for a measurement,
  // otherwise for positive metres.
  if (!n) {
    // A scale of 1:0 (or below) would leave the plan without a size.
    platform::tell(cp(pixels <= 0 ? tr("Najpierw zmierz odcinek na rysunku.")
                                  : tr("Wpisz odległość w metrach większą od zera.")),
                   cp(tr("Skalowanie")), platform::MessageIcon::Warning);
    if (pixels > 0) {
      metres_->setFocus();
      metres_->selectAll();
    }
    return;
  }
  doc.scaleDenominator = static_cast<float>(*n);
  // The document keeps the float, while the field shows its floor: for example, 249.7 shows as
  // 249.
  result_->setText(QString::number(static_cast<long long>(std::floor(doc.scaleDenominator))));
  view_.refresh();
  emit scaleChanged();
}

void CDlgScale::finish() {
  // Guards against a second run, since closeEvent and reject both route here after the button may
  // already have done so.
  if (finished_) return;
  finished_ = true;
  view_.cancelTool();
  view_.setTool(kToolNone);
  view_.document().toolKind = 1000;
  if (resetZoom_) resetZoom_();
  view_.document().scaleDialogOpen = 0;
  view_.refresh();
  hide();
  // The dialog deletes itself; its destructor then unhooks the editor callbacks.
  deleteLater();
}

void CDlgScale::closeEvent(QCloseEvent* e) {
  // However it is closed, the scaling tools end with it.
  finish();
  e->accept();
}

// Escape and other rejects end the scaling tools as well, instead of only hiding the dialog.
void CDlgScale::reject() { finish(); }
