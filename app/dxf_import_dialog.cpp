/*
 * Shows a DXF drawing's layers for import next to a scaled preview of what the current choices
 * would place. Each layer row has a checkbox, the entity count, the entity types and a kind combo.
 * A row starts from the choice remembered for its name or, for a layer with no remembered choice,
 * on with a kind guessed from the name. Every change of a row, the units, the rotation or the
 * texts box calls refresh(), which rebuilds the options and redraws the preview and summary.
 * accept() keeps the window open while placementFault reports a problem, and otherwise remembers
 * the layer choices.
 */
#include "app/dxf_import_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/small_dialogs.h"
#include "document/terrain.h"
#include "platform/canvas_qpainter.h"
#include "platform/message_sink.h"
#include "platform/numtext.h"
#include "platform/qt_text.h"
#include "platform/textcodec.h"
#include "settings/app_state.h"

namespace {

QString typesText(const std::map<std::string, int>& types) {
  QStringList parts;
  for (const auto& [type, n] : types) parts << QString("%1 %2").arg(QString::fromStdString(type)).arg(n);
  return parts.join(", ");
}

}  // namespace

// --- the preview ------------------------------------------------------------------------

CDxfPreview::CDxfPreview(QWidget* parent) : QWidget(parent) {
  setObjectName("dxfPreview");
  setAccessibleName(tr("Podgląd importu"));
  setMinimumSize(320, 260);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// sizeM is the drawing's extent in metres, which paintEvent fits into the widget.
void CDxfPreview::setFigures(std::vector<dxf::Figure> figures, PointD sizeM) {
  figures_ = std::move(figures);
  size_ = sizeM;
  update();
}

void CDxfPreview::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setPen(QColor(0xA0, 0xA0, 0xA0));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  // Both extents at zero or below (or NaN) count as nothing to draw.
  if (figures_.empty() || !(size_.x > 0 || size_.y > 0)) {
    p.drawText(rect(), Qt::AlignCenter, tr("Nic do zaimportowania"));
    return;
  }
  const double margin = 10;
  // Pixels per metre, taking the smaller of the two fits so the whole drawing fits inside the
  // margins; the 1e-6 floor avoids dividing by a zero extent. For a 400×300 widget and a 38×14 m
  // drawing the fits are 10 and 20, so k = 10.
  const double k = std::min((width() - 2 * margin) / std::max(size_.x, 1e-6), (height() - 2 * margin) / std::max(size_.y, 1e-6));
  // No y flip is applied: figure y grows downward as the widget's does.
  auto at = [&](const PointD& m) { return QPointF(margin + m.x * k, margin + m.y * k); };
  p.setRenderHint(QPainter::Antialiasing);
  for (const dxf::Figure& f : figures_) {
    // A surface is any figure whose kind is not lines and whose shape is not Line. It is filled
    // with its fill kind's outline colour at alpha 60 of 255.
    const bool surface = f.kind != dxf::Kind::lines && f.shape != dxf::Entity::Shape::Line;
    const QColor outline = surface ? platform::toQColor(fillKindOutlineColour(dxf::fillOf(f.kind))) : QColor(0x40, 0x40, 0x40);
    QColor fill = outline;
    fill.setAlpha(60);
    p.setPen(QPen(outline, 1));
    p.setBrush(surface ? QBrush(fill) : Qt::NoBrush);
    switch (f.shape) {
      case dxf::Entity::Shape::Text: {
        const double h = f.height * k;
        // Text under 4 px high is skipped; only its first line is drawn, turned counterclockwise
        // on screen by angleDeg.
        if (h < 4) break;
        QFont font("Arial");
        font.setPixelSize(std::max(4, static_cast<int>(h)));
        p.setFont(font);
        p.save();
        p.translate(at(f.centre));
        p.rotate(-f.angleDeg);
        p.setPen(Qt::black);
        p.drawText(QPointF(0, 0), QString::fromStdString(f.text).section('\n', 0, 0));
        p.restore();
        break;
      }
      case dxf::Entity::Shape::Circle:
        // rx serves as both radii.
        p.drawEllipse(at(f.centre), f.rx * k, f.rx * k);
        break;
      default: {
        if (f.points.size() < 2) break;
        QPolygonF poly;
        for (const PointD& m : f.points) poly << at(m);
        // Surfaces are filled polygons, which drawPolygon closes. Outlines and ellipses that are
        // not surfaces are closed by repeating the first point, and other shapes stay open
        // polylines.
        if (surface || f.shape == dxf::Entity::Shape::Outline || f.shape == dxf::Entity::Shape::Ellipse) {
          if (surface) p.drawPolygon(poly);
          else {
            poly << poly.front();
            p.drawPolyline(poly);
          }
        } else {
          p.drawPolyline(poly);
        }
      }
    }
  }
}

// --- the dialog --------------------------------------------------------------------------

CDlgDxfImport::CDlgDxfImport(const dxf::Drawing& drawing, const QString& fileName, bool newProject,
                             float scaleDenominator, QWidget* parent)
    : QDialog(parent), drawing_(drawing), newProject_(newProject), scaleDenominator_(scaleDenominator) {
  setWindowTitle(tr("Importuj plan DXF"));
  setAccessibleName(windowTitle());
  setObjectName("dxfImport");
  auto* layout = new QVBoxLayout(this);
  auto* file = new QLabel(tr("Rysunek: %1").arg(fileName), this);
  file->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(file);

  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* layersLabel = new QLabel(tr("Warstwy rysunku: zaznacz, które importować, i wybierz, czym są na planie"), this);
  layersLabel->setWordWrap(true);
  left->addWidget(layersLabel);
  layers_ = new QTableWidget(static_cast<int>(drawing.layers.size()), 4, this);
  layers_->setObjectName("dxfLayers");
  layers_->setAccessibleName(tr("Warstwy rysunku"));
  layersLabel->setBuddy(layers_);
  layers_->setHorizontalHeaderLabels({tr("Warstwa"), tr("Obiekty"), tr("Rodzaje"), tr("Na planie")});
  layers_->verticalHeader()->hide();
  layers_->setSelectionMode(QAbstractItemView::NoSelection);
  layers_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  layers_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  layers_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  layers_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
  const std::map<std::string, dxf::LayerChoice> remembered = dxf::rememberedLayerChoices(drawing);
  for (size_t i = 0; i < drawing.layers.size(); ++i) {
    const dxf::Layer& l = drawing.layers[i];
    const int row = static_cast<int>(i);
    const auto it = remembered.find(l.name);
    // A layer with no remembered choice starts on, with a kind guessed from its name.
    const dxf::LayerChoice choice = it != remembered.end() ? it->second : dxf::LayerChoice{true, dxf::guessKind(l.name)};
    auto* name = new QTableWidgetItem(QString::fromStdString(l.name));
    name->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    name->setCheckState(choice.on ? Qt::Checked : Qt::Unchecked);
    layers_->setItem(row, 0, name);
    auto* count = new QTableWidgetItem(QString::number(l.entities));
    count->setFlags(Qt::ItemIsEnabled);
    count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layers_->setItem(row, 1, count);
    auto* types = new QTableWidgetItem(typesText(l.types));
    types->setFlags(Qt::ItemIsEnabled);
    types->setToolTip(types->text());
    layers_->setItem(row, 2, types);
    auto* kind = new QComboBox(layers_);
    kind->setAccessibleName(tr("Na planie: %1").arg(QString::fromStdString(l.name)));
    // Items are added in kind order 0..kKinds-1, so combo index and kind value agree, which
    // setCurrentIndex relies on.
    for (int k = 0; k < dxf::kKinds; ++k) kind->addItem(platform::toQString(dxf::kindName(static_cast<dxf::Kind>(k))), k);
    kind->setCurrentIndex(static_cast<int>(choice.kind));
    layers_->setCellWidget(row, 3, kind);
    connect(kind, &QComboBox::currentIndexChanged, this, &CDlgDxfImport::refresh);
  }
  // Connected after the rows are filled, so filling them does not call refresh once per item;
  // checkbox toggles fire itemChanged.
  connect(layers_, &QTableWidget::itemChanged, this, &CDlgDxfImport::refresh);
  left->addWidget(layers_, 1);

  auto* form = new QFormLayout;
  units_ = new QComboBox(this);
  units_->setObjectName("dxfUnits");
  units_->setAccessibleName(tr("Jednostki rysunku"));
  const QString header =
      drawing.headerMetresPerUnit > 0
          ? tr("z rysunku ($INSUNITS = %1: %2 m)")
                .arg(drawing.insunits)
                .arg(QString::fromStdString(platform::formatG6(drawing.headerMetresPerUnit)))
          : tr("z rysunku (brak: metry)");
  // Each item's data is the metres per unit that options() passes on; the first entry carries 0.0.
  units_->addItem(header, 0.0);
  units_->addItem("mm", 0.001);
  units_->addItem("cm", 0.01);
  units_->addItem("m", 1.0);
  form->addRow(tr("Jednostki rysunku:"), units_);
  rotation_ = new QDoubleSpinBox(this);
  rotation_->setObjectName("dxfRotation");
  rotation_->setAccessibleName(tr("Obrót rysunku"));
  rotation_->setRange(-360, 360);
  rotation_->setDecimals(1);
  rotation_->setSuffix(QString::fromUtf8("°"));
  rotation_->setToolTip(tr("Obrót rysunku w lewo (przeciwnie do ruchu wskazówek zegara)"));
  form->addRow(tr("Obrót:"), rotation_);
  // Only a new project gets a scale box, suggested from the drawing's unturned size. Otherwise the
  // project's scale is shown as text, and scale() returns it.
  if (newProject) {
    scale_ = new QSpinBox(this);
    scale_->setObjectName("dxfScale");
    scale_->setAccessibleName(tr("Skala rysunku nowego projektu"));
    scale_->setRange(1, 100000);
    scale_->setPrefix("1:");
    const PointD size = dxf::turnedSize(drawing, {});
    scale_->setValue(dxf::suggestedScale(size.x, size.y));
    form->addRow(tr("Skala rysunku:"), scale_);
  } else {
    form->addRow(tr("Skala rysunku:"),
                 new QLabel(QString("1:%1").arg(static_cast<double>(scaleDenominator)), this));
  }
  texts_ = new QCheckBox(tr("Importuj teksty"), this);
  texts_->setObjectName("dxfTexts");
  texts_->setAccessibleName(texts_->text());
  texts_->setChecked(true);
  form->addRow(QString(), texts_);
  left->addLayout(form);
  body->addLayout(left, 3);

  preview_ = new CDxfPreview(this);
  body->addWidget(preview_, 2);
  layout->addLayout(body, 1);
  summary_ = new QLabel(this);
  summary_->setObjectName("dxfSummary");
  summary_->setWordWrap(true);
  layout->addWidget(summary_);
  addDialogButtons(this, layout, tr("Importuj"), tr("Anuluj"));
  connect(units_, &QComboBox::currentIndexChanged, this, &CDlgDxfImport::refresh);
  connect(rotation_, &QDoubleSpinBox::valueChanged, this, &CDlgDxfImport::refresh);
  connect(texts_, &QCheckBox::toggled, this, &CDlgDxfImport::refresh);
  resize(900, 560);
  // Run once so the preview and summary show the starting choices.
  refresh();
}

void CDlgDxfImport::setLanding(float pixelsPerCm, PointD viewCorner) {
  pixelsPerCm_ = pixelsPerCm;
  viewCorner_ = viewCorner;
}

dxf::ImportOptions CDlgDxfImport::options() const {
  dxf::ImportOptions o;
  // One metre in plan units at the chosen scale. The drawing's anchor is placed one metre along
  // each axis from viewCorner_.
  const double metre = metresToPlanUnits(1.0, static_cast<float>(scale()), pixelsPerCm_);
  o.at = {viewCorner_.x + metre, viewCorner_.y + metre};
  o.metresPerUnit = units_->currentData().toDouble();
  o.rotationDeg = rotation_->value();
  o.texts = texts_->isChecked();
  // Bounded by both the table and the drawing; the kind is clamped into 0..kKinds-1.
  for (int row = 0; row < layers_->rowCount() && row < static_cast<int>(drawing_.layers.size()); ++row) {
    dxf::LayerChoice c;
    c.on = layers_->item(row, 0)->checkState() == Qt::Checked;
    if (auto* kind = qobject_cast<QComboBox*>(layers_->cellWidget(row, 3)))
      c.kind = static_cast<dxf::Kind>(std::clamp(kind->currentData().toInt(), 0, dxf::kKinds - 1));
    o.layers[drawing_.layers[static_cast<size_t>(row)].name] = c;
  }
  return o;
}

int CDlgDxfImport::scale() const { return scale_ ? scale_->value() : static_cast<int>(scaleDenominator_); }

void CDlgDxfImport::refresh() {
  const dxf::ImportOptions o = options();
  const PointD size = dxf::turnedSize(drawing_, o);
  preview_->setFigures(dxf::figures(drawing_, o), size);
  QString text = tr("Rozmiar rysunku: %1 × %2 m.")
                     .arg(QString::fromStdString(platform::formatFixedComma(size.x, 1)))
                     .arg(QString::fromStdString(platform::formatFixedComma(size.y, 1)));
  // Lists what the drawing had that cannot be put on the plan.
  if (!drawing_.skipped.empty())
    text += tr(" Nie do przeniesienia na plan (pominięte): %1.").arg(platform::toQString(dxf::skippedText(drawing_.skipped)));
  summary_->setText(text);
}

void CDlgDxfImport::accept() {
  const dxf::ImportOptions o = options();
  const std::string fault = dxf::placementFault(drawing_, o, static_cast<float>(scale()), pixelsPerCm_);
  // A fault shows a warning and leaves the window open for changes.
  if (!fault.empty()) {
    platform::tell(fault, platform::cp(tr("Importuj plan DXF")), platform::MessageIcon::Warning);
    return;
  }
  // Layer choices are remembered only when an import is accepted.
  dxf::rememberLayerChoices(o.layers);
  QDialog::accept();
}
