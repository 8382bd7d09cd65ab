/*
 * Turns a plan document into printed sheets on Qt paint devices: a printer, an in-memory PDF, or
 * an image. Every drawing path goes through withSheetRequest, which fills a SheetRequest from the
 * caller's PrintRequest and the device's resolution, loads the title block when none was given,
 * and hands the request to a renderer through a QPainter canvas. runPrintJob drives the paged
 * output: it loads the title block and measures the split once, paints each tile on its own page,
 * then adds the legend's sheets when any tile asked for them. printToPdf and renderSheetImage
 * check resolution and paper before building their device. Background images are read into arrays
 * of 0xFFRRGGBB pixels.
 */
#include "printing/print_job.h"

#include <QBuffer>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstring>

#include "document/graphic_plane.h"
#include "platform/canvas_qpainter.h"
#include "platform/file_sys.h"
#include "platform/folders.h"
#include "platform/i18n.h"
#include "platform/message_sink.h"
#include "platform/replace_file.h"
#include "printing/sheet_renderer.h"

void tellPrinterError() {
  const std::string text = platform::trCp("Print", "Błąd drukarki.");
  platform::tell(text, text, platform::MessageIcon::Error);
}

namespace {

QPageLayout::Orientation orientationOf(const PrintLayout& layout) {
  return layout.portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

// The layout's paper as a page size: the sheet is given as oriented, a page
// size is named upright.
QPageSize pageSizeOf(const PrintLayout& layout) {
  // The layout's paper is in centimetres; multiplying by 10 gives millimetres, so 21 by 29.7
  // becomes 210 by 297.
  const double w = layout.paperWidth * 10, h = layout.paperHeight * 10;  // mm
  // The shorter side goes first, so a landscape sheet of 29.7 by 21 still gives the upright 210 by
  // 297 page; orientation is applied separately. ExactMatch keeps the size as given instead of
  // snapping it to a nearby standard size.
  return QPageSize(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

}  // namespace

bool usablePaper(const PrintLayout& layout) {
  // Zero and negative sides are refused, as is any side longer than kMaxLength.
  return layout.paperWidth > 0 && layout.paperHeight > 0 && layout.paperWidth <= PrintLayout::kMaxLength &&
         layout.paperHeight <= PrintLayout::kMaxLength;
}

QPageLayout sheetPageLayout(const PrintLayout& layout) {
  return QPageLayout(pageSizeOf(layout), orientationOf(layout), QMarginsF(), QPageLayout::Millimeter);
}

namespace {

template <typename Render>
auto withSheetRequest(double dpi, const PrintRequest& request, bool preview, Render render) {
  // Declared at this level so the loaded picture lives until render returns, because
  // sheet.titleBlock points at it.
  TitleBlockPicture loaded;
  const TitleBlockPicture* titleBlock = request.titleBlock;
  if (!titleBlock) {
    loaded = loadTitleBlockPicture();
    titleBlock = &loaded;
  }
  SheetRequest sheet;
  // The device's dots per inch become the renderer's pixels per centimetre.
  sheet.devicePixelsPerCm = pixelsPerCmOfDevice(dpi);
  sheet.printScale = request.printScale;
  sheet.background = request.background;
  sheet.titleBlock = titleBlock;
  sheet.preview = preview;
  sheet.tile = request.tile;
  sheet.tiling = request.tiling;
  return render(sheet);
}

}  // namespace

bool paintSheet(QPainter& painter, double dpi, CGraphicPlane& doc, const PrintLayout& layout,
                const PrintRequest& request, bool preview, SheetGeometry* drawn) {
  // paintSheet returns the lambda's result, the legend flag. The geometry is copied out only when
  // the caller asks for it.
  return withSheetRequest(dpi, request, preview, [&](const SheetRequest& sheet) {
    platform::QPainterCanvas canvas(painter);
    const SheetGeometry g = renderSheet(doc, canvas, layout, sheet);
    if (drawn) *drawn = g;
    return g.legendNeedsOwnSheet;
  });
}

bool mayMakeSheets(double needed, int printScale) {
  // Up to kManySheets goes ahead silently, and the scale text is built only when a message may
  // follow.
  if (needed <= kManySheets) return true;
  const std::string scale = "1:" + std::to_string(printScale);
  if (needed > kMostSheets) {
    platform::tell(
        platform::substituted(
            platform::trCp("Print",
                           "Plan w skali %1 zająłby ponad %2 arkuszy. Wybierz mniejszą skalę wydruku lub większy "
                           "papier."),
            {scale, std::to_string(kMostSheets)}),
        platform::trCp("Print", "Info"), platform::MessageIcon::Information);
    return false;
  }
  const std::string text = platform::substituted(
      platform::trCp("Print", "Plan w skali %1 zajmie %2 arkuszy. Czy podzielić go na tyle arkuszy?"),
      {scale, std::to_string(static_cast<long>(needed))});
  return platform::messages().show({text, platform::trCp("Print", "Pytanie"), platform::MessageIcon::Question,
                                    platform::MessageButtons::YesNo}) == platform::MessageAnswer::Yes;
}

SheetTiling planSheets(CGraphicPlane& doc, const PrintLayout& layout, const PrintRequest& request, bool evenIfFits) {
  // A split already measured by the caller is reused when it divides the plan, or whenever
  // evenIfFits is set. A tiling that says the plan fits is measured again, without evenIfFits.
  if (request.tiling && (evenIfFits || !request.tiling->fits)) return *request.tiling;
  // Measuring always uses kDefaultPdfDpi, whatever device later prints the sheets.
  return withSheetRequest(kDefaultPdfDpi, request, false, [&](const SheetRequest& sheet) {
    return sheetTiling(doc, layout, sheet.printScale, *sheet.titleBlock, evenIfFits);
  });
}

int paintLegendSheet(QPainter& painter, double dpi, CGraphicPlane& doc, const PrintLayout& layout,
                     const PrintRequest& request, int part) {
  return withSheetRequest(dpi, request, false, [&](const SheetRequest& sheet) {
    platform::QPainterCanvas canvas(painter);
    return renderLegendSheet(doc, canvas, layout, sheet, part);
  });
}

int runPrintJob(QPagedPaintDevice& device, CGraphicPlane& doc, const PrintLayout& layout,
                const PrintRequest& request) {
  // The sheet is measured from the paper's corner, margins and all: the
  // layout's margins are the only ones.
  QPageLayout page = device.pageLayout();
  page.setOrientation(orientationOf(layout));
  // FullPageMode puts the painter's origin at the paper's corner, not inside the device's
  // printable margins.
  page.setMode(QPageLayout::FullPageMode);
  device.setPageLayout(page);

  QPainter painter;
  if (!painter.begin(&device)) {
    tellPrinterError();
    return -1;
  }
  // The title block's picture is read once for every sheet.
  TitleBlockPicture loaded;
  // A copy, so the loaded title block and the measured split can be pointed at without changing
  // the caller's request.
  PrintRequest sheets = request;
  if (!sheets.titleBlock) {
    loaded = loadTitleBlockPicture();
    sheets.titleBlock = &loaded;
  }
  // The plan is measured once for all its sheets.
  SheetTiling measured;
  if (!sheets.tiling) {
    measured = planSheets(doc, layout, sheets);
    sheets.tiling = &measured;
  }
  // A plan that fits takes one page, whatever sheetCount would say.
  const int count = sheets.tiling->fits ? 1 : sheets.tiling->sheetCount();
  bool legendOwnSheet = false;
  for (int tile = 0; tile < count; ++tile) {
    // Each tile after the first starts a new page. When the device refuses one, the painter is
    // ended before the error is told.
    if (tile > 0 && !device.newPage()) {
      painter.end();
      tellPrinterError();
      return -1;
    }
    sheets.tile = tile;
    // The sheet is painted before the flag is tested, so every tile is drawn even after one has
    // asked for the legend's sheet.
    legendOwnSheet = paintSheet(painter, device.logicalDpiX(), doc, layout, sheets) || legendOwnSheet;
  }
  if (legendOwnSheet) {
    // parts starts at 1 so part 0 is always drawn. Each call returns the total, so the loop runs
    // as many times as the renderer reports.
    for (int part = 0, parts = 1; part < parts; ++part) {
      if (!device.newPage()) {
        painter.end();
        tellPrinterError();
        return -1;
      }
      parts = paintLegendSheet(painter, device.logicalDpiX(), doc, layout, sheets, part);
    }
  }
  // The document has its screen state back; the plan view shows it again.
  if (doc.requestRepaint) doc.requestRepaint();
  // Ending the painter finishes the last page; a failure here is still reported as -1 after every
  // page has been drawn.
  if (!painter.end()) {
    tellPrinterError();
    return -1;
  }
  return 0;
}

int printToPdf(CGraphicPlane& doc, const PrintLayout& layout, const std::string& path, int dpi,
               const PrintRequest& request) {
  // Invalid input returns -1 without telling the user anything.
  if (dpi < kMinSheetDpi || dpi > kMaxSheetDpi || !usablePaper(layout)) return -1;
  // The document is made in memory first, so that a job that fails leaves
  // an earlier file of the same name as it was.
  QByteArray bytes;
  int status;
  {
    // The writer and the buffer live in this block, so both are destroyed before the bytes are
    // handed on.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle(QString::fromLatin1(kPrintJobName));
    pdf.setCreator(QString::fromLatin1(kPrintJobName));
    pdf.setResolution(dpi);
    pdf.setPageLayout(sheetPageLayout(layout));
    status = runPrintJob(pdf, doc, layout, request);
  }
  // A failed job has already told the user, and the existing file is left as it was.
  if (status != 0) return status;
  if (!platform::replaceFile(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))) {
    tellPrinterError();
    return -1;
  }
  return 0;
}

QImage renderSheetImage(CGraphicPlane& doc, const PrintLayout& layout, int dpi, const PrintRequest& request) {
  if (dpi < kMinSheetDpi || dpi > kMaxSheetDpi || !usablePaper(layout)) return {};
  const double p = pixelsPerCmOfDevice(dpi);
  // The size is the paper's centimetres times pixels per centimetre, truncated to whole pixels.
  QImage image(static_cast<int>(p * layout.paperWidth), static_cast<int>(p * layout.paperHeight),
               QImage::Format_RGB32);
  // An image too large to allocate comes back null, and so does this function's result.
  if (image.isNull()) return {};
  // An inch is 0.0254 metres, so 300 dpi gives 11811 dots per metre.
  const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.fill(Qt::white);
  QPainter painter(&image);
  // The legend flag is ignored, so the picture holds only the sheet for request.tile.
  paintSheet(painter, dpi, doc, layout, request);
  return image;
}

platform::Image readBackgroundFile(const std::string& path) {
  platform::Image out;
  QImageReader reader(QString::fromStdString(path));
  QImage image = reader.read();
  if (image.isNull()) return out;
  // Transparent pixels become opaque black: the picture as laid over black.
  if (image.hasAlphaChannel()) image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // RGB32 stores each pixel in 32 bits as 0xFFRRGGBB, which the row copy below relies on.
  image = image.convertToFormat(QImage::Format_RGB32);
  out.width = image.width();
  out.height = image.height();
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  // Rows are copied one at a time from each scan line, taking width times 4 bytes per row.
  for (int y = 0; y < out.height; ++y)
    std::memcpy(&out.pixels[static_cast<size_t>(y) * out.width], image.constScanLine(y),
                static_cast<size_t>(out.width) * 4);
  return out;
}

std::string backgroundPath(const CGraphicPlane& doc) {
  // The image extracted from the project file is found by its bare name in
  // the user data folder.
  return doc.backgroundFile == doc.backgroundTempFile ? platform::joinPath(platform::userDataDir(), doc.backgroundFile)
                                                      : doc.backgroundFile;
}

platform::Image loadBackgroundImage(const CGraphicPlane& doc) {
  // Without a background or a file name, an empty image is returned without touching the disk.
  if (!doc.hasBackground || doc.backgroundFile.empty()) return {};
  return readBackgroundFile(backgroundPath(doc));
}
