// The printed sheet: geometry on the device, the title block, the print
// switches, the clip to the margins, the PDF file, and the sample project's
// sheet kept in the build's artefacts folder for a person to look at.

#include <gtest/gtest.h>

#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRawFont>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>

#include "document/fill_patterns.h"
#include "document/terrain.h"
#include "objects/polylines.h"
#include "platform/canvas_qpainter.h"
#include "platform/file_sys.h"
#include "platform/folders.h"
#include "platform/message_sink.h"
#include "platform/recording_canvas.h"
#include "platform/textcodec.h"
#include "printing/print_job.h"
#include "printing/sheet_renderer.h"
#include "startup/application.h"
#include "startup/open_project_print.h"
#include "tests/catalogue_file_builder.h"
#include "tests/support/program.h"
#include "tests/support/scene_builder.h"

namespace fs = std::filesystem;
using platform::Point;
using platform::Rect;
using platform::RecordingCanvas;
using Kind = platform::RecordingCanvas::Kind;

namespace {

// The document's fields and the texts the sheet draws are in CP1250, so expected strings are
// written in UTF-8 and converted with this.
std::string cp(const char* utf8) { return platform::utf8ToCp1250(utf8); }

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The title block bitmap shipped with the program. The TitleBlockPictures test expects it to be
// 600 by 210 pixels.
const std::string kShippedTable = std::string(VERDIMO_PROGRAM_DIR) + "/Gui/table.bmp";

// Every sheet test starts from fresh-install settings, the screen's lawn switch on, a reset layout
// with 1 cm margins, and title block fields filled in CP1250. Tests then check that rendering
// leaves the screen lawn switch at 1.
class SheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::ensureGuiApplication();
    app().settings = freshInstallSettings();
    app().printLawnFill = 1;
    layout.reset();
    layout.setMargins({1, 1, 1, 1});
    doc.investor = cp("Jan Kowalski");
    doc.objectName = cp("Ogród przy ul. Źródlanej 5");
    doc.companyName = cp("Zieleń Sp. z o.o.");
    doc.projectNo = "7/24";
    doc.projectDate = "01.06.2024";
    picture = loadTitleBlockPicture(kShippedTable);
  }

  // A pipe from (x, y) running `length` plan units to the right.
  CWPipe& addPipe(double x, double y, double length) {
    // The vertices are given in plan units, and Rescale then applies the document's zoom before
    // the document takes ownership. The returned reference stays valid while the document holds
    // the pipe.
    auto pipe = std::make_unique<CWPipe>();
    pipe->AddVertexU({x, y});
    pipe->AddVertexU({x + length, y});
    pipe->Rescale(static_cast<float>(doc.zoom));
    return static_cast<CWPipe&>(*doc.addObject(kTypePipe, std::move(pipe)));
  }

  // Turns a dpi into device pixels per centimetre for the request. A printScale of 0 means the
  // drawing scale, and the fixture's title block picture is always passed.
  SheetGeometry render(platform::Canvas& canvas, double dpi, int printScale,
                       const platform::Image* background = nullptr) {
    SheetRequest r;
    r.devicePixelsPerCm = pixelsPerCmOfDevice(dpi);
    r.printScale = printScale;
    r.background = background;
    r.titleBlock = &picture;
    return renderSheet(doc, canvas, layout, r);
  }

  // Returns the first recorded text operation whose text matches exactly, or null when there is
  // none.
  static const RecordingCanvas::Op* textOp(const RecordingCanvas& c, const std::string& text) {
    for (const auto* op : c.of(Kind::Text))
      if (op->text == text) return op;
    return nullptr;
  }

  CGraphicPlane doc;
  PrintLayout layout;
  TitleBlockPicture picture;
};

}  // namespace

// At 600 dpi one centimetre is 236.22 pixels, truncated. So 1.5 cm gives 354, 0.8 cm gives 188,
// 1.2 cm gives 283 and 2.0 cm gives 472. The 29.7 by 21 cm sheet gives 7015 by 4960.
TEST_F(SheetTest, EachEdgeOfTheFrameLiesAtItsOwnMargin) {
  // A4 landscape at 600 dpi: a centimetre is 236.22 pixels, truncated.
  const struct {
    const char* what;
    double left, right, top, bottom;  // cm
    int leftPx, rightPx, topPx, bottomPx;
  } cases[] = {
      {"one centimetre all round", 1, 1, 1, 1, 236, 236, 236, 236},
      {"four margins of their own", 1.5, 0.8, 1.2, 2.0, 354, 188, 283, 472},
  };
  for (const auto& m : cases) {
    SCOPED_TRACE(m.what);
    layout.setMargins({m.left, m.right, m.top, m.bottom});
    RecordingCanvas c;
    const SheetGeometry g = render(c, 600, 100);
    ASSERT_EQ(g.width, 7015);
    ASSERT_EQ(g.height, 4960);
    // The frame is the last thing drawn: four lines 3 pixels wide.
    const auto lines = c.of(Kind::Line);
    ASSERT_GE(lines.size(), 4u);
    std::vector<std::pair<Point, Point>> frame;
    // The frame is drawn last, so the last four Line operations are its top, bottom, left and
    // right edges, in that order.
    for (size_t i = lines.size() - 4; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i]->pen, platform::Pen::solid(0, 3));
      EXPECT_EQ(lines[i]->origin, (Point{0, 0}));
      frame.push_back({lines[i]->points[0], lines[i]->points[1]});
    }
    // Right and bottom count from the last pixel index, width minus 1. For 1 cm margins right is
    // 7015 - 1 - 236 = 6778. The lines run to right + 1 and bottom + 1, so the frame ends at 6779
    // and 4724.
    const int left = m.leftPx, right = 7015 - 1 - m.rightPx, top = m.topPx, bottom = 4960 - 1 - m.bottomPx;
    const std::vector<std::pair<Point, Point>> expected = {{{left, top}, {right + 1, top}},
                                                           {{left, bottom + 1}, {right + 1, bottom + 1}},
                                                           {{left, top}, {left, bottom + 1}},
                                                           {{right + 1, top}, {right + 1, bottom + 1}}};
    EXPECT_EQ(frame, expected);
    // The title block in the frame's lower right corner, inside the margins.
    const auto images = c.of(Kind::Image);
    ASSERT_EQ(images.size(), 1u);
    const Rect block = images[0]->rect;
    // The block's right and bottom edges coincide with the frame's inner right and bottom, and its
    // other edges lie inside the frame.
    EXPECT_EQ(block.right, right);
    EXPECT_EQ(block.bottom, bottom);
    EXPECT_GT(block.left, left);
    EXPECT_GT(block.top, top);
  }
}

// Plan length on paper is length / 29 cm at 1:100, scaled by 100 over the print scale. For example
// 290 units at 1:200 is 10 × 100 / 200 = 5 cm. With no print scale the drawing scale is used, so
// 290 units give 10 cm whatever the denominator.
TEST_F(SheetTest, ThePlanIsPrintedAtThePrintScale) {
  const struct {
    int printScale;            // 0: the drawing scale
    float scaleDenominator;
    double length;             // plan units
    double offsetX, offsetY;   // cm
    double expectedCm;
  } cases[] = {
      {100, 100, 29, 0, 0, 1.0},    // 29 plan units are one centimetre
      {200, 100, 290, 0, 0, 5.0},   // a 10 m pipe at 1:200
      {50, 100, 29, 0, 0, 2.0},
      {0, 250, 290, 0, 0, 10.0},    // no print scale: the drawing scale
      {100, 100, 290, 2.5, -1, 10.0},
  };
  const double dpi = 600, p = pixelsPerCmOfDevice(dpi);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.printScale);
    // The document is emptied each case so the only polyline recorded is this case's pipe.
    doc.releaseAll();
    doc.scaleDenominator = k.scaleDenominator;
    layout.planOffsetX = k.offsetX;
    layout.planOffsetY = k.offsetY;
    addPipe(0, 100, k.length);
    RecordingCanvas c;
    const SheetGeometry g = render(c, dpi, k.printScale);
    // The origin is the 1 cm left or top margin plus the plan offset. For example an offsetY of -1
    // gives p - p = 0, moving the plan up to the sheet's edge.
    EXPECT_EQ(g.originX, static_cast<int>(p + p * k.offsetX));
    EXPECT_EQ(g.originY, static_cast<int>(p + p * k.offsetY));
    const auto runs = c.of(Kind::Polyline);
    ASSERT_EQ(runs.size(), 1u);
    const auto& run = *runs[0];
    EXPECT_EQ(run.origin, (Point{g.originX, g.originY}));
    EXPECT_NEAR(run.points[1].x - run.points[0].x, k.expectedCm * p, 1.0);
    // The polyline is recorded relative to the plan origin, and the pipe starts at plan x 0.
    EXPECT_EQ(run.points[0].x, 0);
    // The title block states the scale printed at.
    const int n = k.printScale ? k.printScale : static_cast<int>(k.scaleDenominator);
    EXPECT_NE(textOp(c, "1:" + std::to_string(n)), nullptr);
    // Objects print with the print widths of the settings.
    EXPECT_EQ(run.pen.width, app().settings.printWidthPipes);
  }
  // Left after the last case, which prints at 1:100. At 600 dpi this is 236.22 / 29, about 8.15
  // device pixels per plan unit.
  EXPECT_FLOAT_EQ(app().printerSizeFactor, static_cast<float>(p / 29));
}

TEST_F(SheetTest, TheTitleBlockKeepsItsSizeAndPlacesItsTexts) {
  // u is p / 29 and t is half of it. At 300 dpi p is 118.11, u is 4.07 and t is 2.04, so the 600
  // by 210 picture becomes 1221 by 427 pixels with 48-pixel text.
  const double dpi = 300, p = pixelsPerCmOfDevice(dpi), u = p / 29, t = u / 2;
  std::optional<Rect> first;
  // The print scales span 1:20 to 1:2000, and the block must come out identical for all of them.
  for (int n : {20, 100, 500, 2000}) {
    SCOPED_TRACE(n);
    RecordingCanvas c;
    render(c, dpi, n);
    const auto images = c.of(Kind::Image);
    ASSERT_EQ(images.size(), 1u);
    const Rect block = images[0]->rect;
    if (!first) first = block;
    EXPECT_EQ(block, *first);
    EXPECT_EQ(block.width(), static_cast<int>(600 * t));
    EXPECT_EQ(block.height(), static_cast<int>(210 * t));

    // a and b are positions in the picture's own pixels, scaled by t from the block's corner.
    // Labels are drawn at weight 500 and the filled-in values at weight 200.
    const struct {
      std::string text;
      double a, b;
      int weight;
    } placed[] = {
        {"Inwestor", 18, 55, 500},
        {"Projektant", 16, 138, 500},
        {"Skala", 372, 175, 500},
        {cp("PLAN INSTALACJI NAWADNIAJĄCEJ"), 110, 15, 500},
        {cp("Jan Kowalski"), 130, 55, 200},
        {cp("Ogród przy ul. Źródlanej 5"), 130, 98, 200},
        {cp("Zieleń Sp. z o.o."), 130, 138, 200},
    };
    for (const auto& e : placed) {
      const auto* op = textOp(c, e.text);
      ASSERT_NE(op, nullptr) << platform::cp1250ToUtf8(e.text);
      EXPECT_EQ(op->points[0], (Point{static_cast<int>(block.left + e.a * t), static_cast<int>(block.top + e.b * t)}));
      EXPECT_EQ(op->font.face, "Arial");
      EXPECT_EQ(op->font.height, static_cast<int>(u * 12));
      EXPECT_EQ(op->font.weight, e.weight);
    }
    // Values of the bottom row are centred on their boxes.
    for (const auto& [text, a] : {std::pair<std::string, double>{"7/24", 148}, {"01.06.2024", 296},
                                  {"1:" + std::to_string(n), 480}}) {
      const auto* op = textOp(c, text);
      ASSERT_NE(op, nullptr) << text;
      // The recorded font is set on the canvas first, so textExtent measures with the font the
      // text was drawn in.
      c.setFont(op->font);
      const int half = c.textExtent(text).cx / 2;
      EXPECT_EQ(op->points[0].x, static_cast<int>(block.left + a * t - half)) << text;
    }
  }
}

TEST_F(SheetTest, PrintSwitchesDecideWhatIsPrinted) {
  testing_support::addEveryTerrain(doc, {0, 0});
  doc.hasBackground = 1;
  platform::Image background;
  background.width = 40;
  background.height = 30;
  background.pixels.assign(40 * 30, 0xFF336699);
  // Counts polygons filled with the lawn tile pattern, so zero means no lawn fill was printed.
  auto lawnBrushes = [](const RecordingCanvas& c) {
    int lawn = 0;
    for (const auto* op : c.of(Kind::Polygon)) lawn += op->brush.pattern && op->brush.pattern == fillPatternTile(kFillLawn);
    return lawn;
  };
  auto gridLines = [](const RecordingCanvas& c) {
    int n = 0;
    // Only one-pixel lines in the grid colour count. A threshold of 1000 separates a printed grid
    // from the few other lines of that pen.
    for (const auto* op : c.of(Kind::Line)) n += op->pen == platform::Pen::solid(app().settings.gridColour, 1);
    return n;
  };
  for (int on = 0; on < 2; ++on) {
    SCOPED_TRACE(on);
    layout.printLawnFill = layout.printBackground = layout.printGrid = on;
    RecordingCanvas c;
    const SheetGeometry g = render(c, 100, 100, &background);
    EXPECT_EQ(lawnBrushes(c) > 0, on == 1);
    EXPECT_EQ(gridLines(c) >= 1000, on == 1);
    // The background: one picture pixel per plan unit, from the plan origin.
    const auto images = c.of(Kind::Image);
    // With the background switched on there are two images, the background first and then the
    // title block. Otherwise only the title block is drawn.
    ASSERT_EQ(images.size(), on ? 2u : 1u);  // and the title block
    if (on) {
      EXPECT_EQ(images[0]->origin, (Point{g.originX, g.originY}));
      // One background pixel per plan unit: the 40 by 30 picture spans 40 and 30 times planScale
      // device pixels, placed at the plan origin.
      EXPECT_EQ(images[0]->rect, (Rect{0, 0, static_cast<int>(40 * g.planScale), static_cast<int>(30 * g.planScale)}));
    }
    // The screen's lawn switch is back as it was.
    EXPECT_EQ(app().printLawnFill, 1);
  }
}

// After printing, everything the screen paint set must be back: the zoom, the printing flags, the
// canvas pointers and view origins of the document, its objects and terrain, the pipe's
// screen-pixel vertices, and the paper canvas's viewport origin.
TEST_F(SheetTest, TheScreenDrawingStateComesBack) {
  doc.setZoom(1.5f);
  testing_support::addEveryTerrain(doc, {0, 0});
  testing_support::addEveryObject(doc, testing_support::shippedCatalogue(), {0, 0});
  CWPipe& pipe = addPipe(10, 10, 300);
  RecordingCanvas screen;
  doc.viewOrgX = -40;
  doc.viewOrgY = 25;
  doc.paintTerrain(screen);
  doc.paintObjects(screen);
  // A snapshot of the pipe's vertices as the screen paint left them, in screen pixels at zoom 1.5.
  const std::vector<Point> pixels = pipe.vertices;
  screen.setViewportOrigin({-40, 25});

  RecordingCanvas paper;
  paper.setViewportOrigin({5, 5});
  render(paper, 200, 50);
  EXPECT_EQ(paper.viewportOrigin(), (Point{5, 5}));

  EXPECT_EQ(doc.zoom, 1.5);
  EXPECT_EQ(doc.printing, 0);
  EXPECT_EQ(doc.dc, &screen);
  EXPECT_EQ(doc.viewOrgX, -40);
  EXPECT_EQ(pipe.vertices, pixels);
  for (const auto& o : doc.objects()) {
    EXPECT_EQ(o->dc, &screen);
    EXPECT_EQ(o->printing, 0);
    EXPECT_EQ(o->viewOrgY, 25);
  }
  for (const auto& p : doc.terrain()) {
    EXPECT_EQ(p->dc, &screen);
    EXPECT_EQ(p->printing, 0);
  }
}

// The rule checked is that no ink lies outside the frame except in a 2-pixel band around the
// 3-pixel frame line and inside the title block. The interior must also be well covered, more than
// a quarter of the frame's area.
TEST_F(SheetTest, NothingButTheTitleBlockAndTheFrameReachesTheMargins) {
  // A plan larger than the sheet, pushed over the top and left margins too,
  // with a background filling the whole frame and buildings whose hatch
  // clips itself to their outline across the frame's edge.
  testing_support::addEveryTerrain(doc, {0, 0});
  testing_support::addEveryTerrain(doc, {1200, 0});
  testing_support::addEveryTerrain(doc, {0, 900});
  testing_support::addEveryObject(doc, testing_support::shippedCatalogue(), {0, 0});
  // A second set of objects far across the plan, so objects also cross the right and bottom edges
  // of the frame.
  testing_support::addEveryObject(doc, testing_support::shippedCatalogue(), {1200, 900}, 1);
  doc.hasBackground = 1;
  platform::Image background;
  background.width = background.height = 3000;
  background.pixels.assign(3000 * 3000, 0xFFD0E8D0);
  layout.printBackground = layout.printGrid = layout.printLawnFill = true;
  layout.setMargins({2, 1.5, 1, 2.5});
  layout.planOffsetX = -2.2;
  layout.planOffsetY = -1.7;
  doc.setZoom(1.0f);

  for (int scale : {50, 100}) {
    SCOPED_TRACE(scale);
    const double dpi = 72;
    // The image is the size of the paper at 72 dpi, so every device pixel of the sheet can be
    // inspected.
    QImage image(static_cast<int>(pixelsPerCmOfDevice(dpi) * layout.paperWidth),
                 static_cast<int>(pixelsPerCmOfDevice(dpi) * layout.paperHeight), QImage::Format_RGB32);
    image.fill(Qt::white);
    SheetGeometry g;
    {
      QPainter painter(&image);
      platform::QPainterCanvas canvas(painter);
      g = render(canvas, dpi, scale, &background);
    }
    // The title block's rectangle is computed again from the returned geometry. One is added to
    // its width and height so the QRect also covers its right and bottom edge pixels.
    const TitleBlockPlace block =
        titleBlockPlace(picture, g.width, g.height, g.titleUnit, g.marginRight, g.marginBottom);
    const QRect frame(QPoint(g.frameLeft, g.frameTop), QPoint(g.frameRight, g.frameBottom));
    const QRect titleBlock(block.left, block.top, block.width + 1, block.height + 1);
    int outside = 0, inside = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const bool ink = image.pixel(x, y) != qRgb(255, 255, 255);
        // Pixels more than 2 pixels inside the frame count as interior ink. The band within 2
        // pixels either side of the frame line is skipped.
        if (frame.adjusted(2, 2, -2, -2).contains(x, y)) {
          inside += ink;
          continue;
        }
        if (frame.adjusted(-2, -2, 2, 2).contains(x, y) || titleBlock.contains(x, y)) continue;
        outside += ink;
      }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, frame.width() * frame.height() / 4);
  }
}

TEST_F(SheetTest, ArialPrintsWithAMetricCompatibleFaceAndPolishLetters) {
  QFont arial("Arial");
  arial.setPixelSize(40);
  const QString family = QFontInfo(arial).family();
  // Either the real Arial or Liberation Sans is accepted, since the latter has the same metrics.
  EXPECT_TRUE(family == "Liberation Sans" || family == "Arial") << family.toStdString();
  const QRawFont raw = QRawFont::fromFont(arial);
  for (QChar ch : QString::fromUtf8("ĄĆĘŁŃÓŚŹŻąćęłńóśźż")) EXPECT_TRUE(raw.supportsCharacter(ch)) << int(ch.unicode());

  // The title, drawn into a picture, leaves ink where its Polish letter is.
  QImage image(600, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    platform::QPainterCanvas c(painter);
    platform::Font f;
    f.height = 40;
    f.weight = 500;
    c.setFont(f);
    c.setOpaqueBackground(false);
    // Only the width added by Ą is inspected, between the widths of "NAWADNIAJ" and "NAWADNIAJĄ",
    // inset by 2 pixels so ink from the neighbouring J does not count. More than 20 inked pixels
    // shows the letter drew as a glyph.
    c.text({0, 0}, cp("NAWADNIAJĄ"));
    const int before = c.textExtent(cp("NAWADNIAJ")).cx, after = c.textExtent(cp("NAWADNIAJĄ")).cx;
    int ink = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = before + 2; x < after - 2; ++x) ink += image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(ink, 20);
  }
}

TEST_F(SheetTest, TitleBlockPictures) {
  // The shipped picture: its size from the bitmap's header.
  EXPECT_TRUE(picture.loaded());
  EXPECT_EQ(picture.width, 600);
  EXPECT_EQ(picture.height, 210);

  const std::string dir = testing_support::makeTempDir("sheet_pictures");
  const std::string bmp = readAll(kShippedTable);
  ASSERT_GT(bmp.size(), 100u);
  // A header announcing a picture of 100000 x 100000 pixels.
  std::string huge = bmp;
  huge.replace(18, 8, std::string("\xA0\x86\x01\x00\xA0\x86\x01\x00", 8));
  QImage png(64, 32, QImage::Format_RGB32);
  png.fill(Qt::gray);
  // A PNG stored under a .bmp name is accepted at its real 64 by 32 size, so loading goes by the
  // file's content, not its extension.
  png.save(QString::fromStdString(dir + "/png.bmp"), "PNG");
  const struct {
    const char* name;
    std::string bytes;  // empty: no file
    bool loaded;
    int width, height;
  } cases[] = {
      {"missing.bmp", "", false, 600, 210},
      {"truncated.bmp", bmp.substr(0, 40), false, 600, 210},
      {"text.bmp", "not a picture at all", false, 600, 210},
      {"huge.bmp", huge, false, 600, 210},
      {"png.bmp", readAll(dir + "/png.bmp"), true, 64, 32},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const std::string path = dir + "/" + k.name;
    // An empty bytes field means no file is written, giving the missing-file case.
    if (!k.bytes.empty()) std::ofstream(path, std::ios::binary) << k.bytes;
    const TitleBlockPicture p = loadTitleBlockPicture(path);
    EXPECT_EQ(p.loaded(), k.loaded);
    EXPECT_EQ(p.width, k.width);
    EXPECT_EQ(p.height, k.height);
  }

  // Without its picture the block still says what it has to say.
  picture = loadTitleBlockPicture(dir + "/missing.bmp");
  RecordingCanvas c;
  render(c, 100, 100);
  EXPECT_TRUE(c.of(Kind::Image).empty());
  EXPECT_NE(textOp(c, "Inwestor"), nullptr);
  EXPECT_NE(textOp(c, "1:100"), nullptr);
}

TEST_F(SheetTest, PdfFileOfOnePageOfThePaper) {
  addPipe(0, 100, 290);
  int repaints = 0;
  // Exactly one repaint per PDF is expected, the plan view returning to its screen state.
  doc.requestRepaint = [&] { ++repaints; };
  const std::string dir = testing_support::makeTempDir("sheet_pdf");
  PrintRequest request;
  request.printScale = 100;
  request.titleBlock = &picture;
  const struct {
    bool portrait;
    int paper;
    double width, height;  // points
  } cases[] = {
      {false, kPaperA4, 841.9, 595.3},
      {true, 1 /* A3 */, 841.9, 1190.6},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.paper);
    layout.chooseOrientation(k.portrait);
    layout.choosePaper(k.paper);
    const std::string path = dir + "/sheet.pdf";
    platform::RecordingMessageSink messages;
    repaints = 0;
    ASSERT_EQ(printToPdf(doc, layout, path, 150, request), 0);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(repaints, 1);  // the plan view shows the screen state again
    const std::string pdf = readAll(path);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    // "/Type /Page" not followed by "s" leaves out the /Pages tree node, so the count is the
    // number of pages.
    const std::regex page(R"(/Type\s*/Page[^s])");
    EXPECT_EQ(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()), 1);
    std::smatch box;
    ASSERT_TRUE(std::regex_search(pdf, box, std::regex(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+))")));
    const double w = std::stod(box[1]), h = std::stod(box[2]);
    EXPECT_NEAR(w, k.width, 1.0);
    EXPECT_NEAR(h, k.height, 1.0);
    // "Arial" is embedded as its metric-compatible face.
    EXPECT_NE(pdf.find("LiberationSans"), std::string::npos);
  }
}

TEST_F(SheetTest, AFileThatCannotBeWrittenIsAPrinterErrorAndKeepsTheOldFile) {
  const std::string dir = testing_support::makeTempDir("sheet_pdf_error");
  platform::RecordingMessageSink messages;
  PrintRequest request;
  request.titleBlock = &picture;
  // A folder that does not exist gives -1 and one message box whose text and caption are both
  // "Błąd drukarki.".
  EXPECT_EQ(printToPdf(doc, layout, dir + "/no/such/folder/sheet.pdf", 150, request), -1);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, cp("Błąd drukarki."));
  EXPECT_EQ(messages.shown[0].caption, cp("Błąd drukarki."));

  // A resolution out of range writes nothing over an earlier file.
  const std::string earlier = dir + "/earlier.pdf";
  std::ofstream(earlier) << "earlier";
  // A resolution of 0 or 100000 is refused with -1, and the earlier file's content stays as it
  // was.
  EXPECT_EQ(printToPdf(doc, layout, earlier, 0, request), -1);
  EXPECT_EQ(printToPdf(doc, layout, earlier, 100000, request), -1);
  EXPECT_EQ(readAll(earlier), "earlier");
}

// The sample project printed as the command line prints it, and its sheet as
// a picture next to the PDF, for a person to check.
TEST(SampleSheet, TheSampleProjectPrintsAsAPlan) {
  testing_support::ensureGuiApplication();
  {
    platform::RecordingMessageSink messages;
    // Before any project is open, printing from the command line is refused with -1 and an "Info"
    // message asking for a project to be opened.
    EXPECT_FALSE(projectOpenForPrinting());
    EXPECT_EQ(printOpenProjectToPdf(std::string(VERDIMO_ARTEFACT_DIR) + "/none.pdf"), -1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, cp("Aby właczyć opcje wydruku należy otworzyć projekt"));
    EXPECT_EQ(messages.shown[0].caption, "Info");
  }
  const std::string root = testing_support::makeTempDir("sheet_sample");
  // The user data, projects and configuration paths are pointed into the temporary folder before
  // startUp. The file system object is then made again so it is created with those variables in
  // place.
  setenv("VERDIMO_USER_DATA", (root + "/data").c_str(), 1);
  setenv("VERDIMO_USER_PROJECTS", (root + "/projects").c_str(), 1);
  setenv("VERDIMO_CONFIG", (root + "/verdimo.ini").c_str(), 1);
  platform::fileSys() = platform::CFileSys();
  ASSERT_TRUE(startUp().ok);
  ASSERT_TRUE(openProject(std::string(VERDIMO_PROGRAM_DIR) + "/Projekty/Ogrod_przykladowy.prj").ok);

  QDir().mkpath(VERDIMO_ARTEFACT_DIR);
  const std::string pdf = std::string(VERDIMO_ARTEFACT_DIR) + "/sheet_sample.pdf";
  platform::RecordingMessageSink messages;
  EXPECT_TRUE(projectOpenForPrinting());
  ASSERT_EQ(printOpenProjectToPdf(pdf), 0);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_GT(fs::file_size(pdf), 5000u);

  CGraphicPlane& doc = *application().document;
  // The same sheet is also rendered as a 150 dpi picture with the project's own background and
  // print scale, and saved as a PNG next to the PDF.
  const platform::Image background = loadBackgroundImage(doc);
  PrintRequest request;
  request.printScale = printLayout().printScale;
  request.background = &background;
  const QImage sheet = renderSheetImage(doc, printLayout(), 150, request);
  ASSERT_FALSE(sheet.isNull());
  ASSERT_TRUE(sheet.save(QString::fromStdString(std::string(VERDIMO_ARTEFACT_DIR) + "/sheet_sample.png")));

  // The plan fills part of the frame with more than a few lines.
  int ink = 0;
  // Every second pixel in both directions is sampled, about a quarter of the sheet. More than one
  // in 50 of those samples must carry ink.
  for (int y = 0; y < sheet.height(); y += 2)
    for (int x = 0; x < sheet.width(); x += 2) ink += sheet.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(ink, sheet.width() * sheet.height() / 4 / 50);
  shutDown();
  // The variables are removed again so later tests do not inherit the temporary paths.
  for (const char* v : {"VERDIMO_USER_DATA", "VERDIMO_USER_PROJECTS", "VERDIMO_CONFIG"}) unsetenv(v);
}
