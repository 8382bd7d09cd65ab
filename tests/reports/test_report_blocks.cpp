// What the cost estimates are built from: number and text formats, merging
// report items, estimate groups, gathering the items of a plan, and the HTML
// blocks byte for byte.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/textcodec.h"
#include "reports/report_html.h"
#include "reports/reports.h"
#include "sections/connection_sets.h"
#include "tests/reports/report_fixture.h"

using namespace report_fixture;
using reports::CEstimateGroup;
using reports::CReportItem;
using reports::CReportItemList;

namespace {

constexpr int kNone = 0xFFFFFF;

CReportItem item(int section, int kind, const char* catNo, const char* name, float q, float price) {
  CReportItem i;
  i.section = section;
  i.kind = kind;
  i.catNo = catNo;
  i.name = name;
  i.quantity = q;
  i.price = price;
  i.value = q * price;
  return i;
}

std::string utf8(const std::string& s) { return platform::cp1250ToUtf8(s); }

}  // namespace

// Pins the low-level formatters. Money always has two decimals after a comma and no thousands
// separator, so 1234.5 gives "1234,50" and one million gives "1000000,00".
TEST(ReportTexts, NumbersNamesAndEscaping) {
  const struct {
    float value;
    const char* money;
  } money[] = {{12.5f, "12,50"}, {1234.5f, "1234,50"}, {0.0f, "0,00"}, {0.005f, "0,00"} /* the float lies below 0.005 */, {1e6f, "1000000,00"}};
  for (const auto& c : money) EXPECT_EQ(reports::moneyText(c.value), c.money) << c.value;

  // VAT rates print without a trailing ".0" when whole and with one decimal otherwise. The case
  // 8.25 pins "8.2", not "8.3", and a NaN rate prints as 0.
  const struct {
    float rate;
    const char* text;
  } rates[] = {{23.0f, "23"}, {7.5f, "7.5"}, {0.0f, "0"}, {8.25f, "8.2"}, {NAN, "0"}};
  for (const auto& c : rates) EXPECT_EQ(reports::vatRateText(c.rate), c.text) << c.rate;

  // reportName turns each angle bracket into a space rather than dropping it, which is why "<R1>"
  // leaves two spaces on each side. htmlEscape maps &, <, > and the double quote to entities and
  // passes bytes outside ASCII through unchanged.
  EXPECT_EQ(reports::reportName("Zraszacz <R1> B"), "Zraszacz  R1  B");
  EXPECT_EQ(reports::htmlEscape("A&B <i>\"x\"</i>"), "A&amp;B &lt;i&gt;&quot;x&quot;&lt;/i&gt;");
  EXPECT_EQ(reports::htmlEscape("Łąka"), "Łąka");

  // roundUpQuantity takes the ceiling, so 14.3 m bills as 15 and an exact 3 stays 3. A value past
  // the int range is clamped to INT32_MAX instead of overflowing, and integerPart maps NaN to 0.
  EXPECT_EQ(reports::roundUpQuantity(14.3f), 15);
  EXPECT_EQ(reports::roundUpQuantity(3.0f), 3);
  EXPECT_EQ(reports::roundUpQuantity(3e30f), INT32_MAX);
  EXPECT_EQ(reports::integerPart(NAN), 0);

  // The price-list price counts from a magnitude of 1e-6 on; the float 1e-6f
  // lies just below it.
  const struct {
    float finalPrice, price;
  } prices[] = {{0.0f, 3.0f}, {4.5f, 4.5f}, {1e-7f, 3.0f}, {1e-6f, 3.0f}, {1.1e-6f, 1.1e-6f}, {-2.0f, -2.0f}};
  // reportPrice takes the final price once its magnitude reaches 1e-6 and the multiplied price
  // otherwise. Because the test is on magnitude, -2 is used as it stands, while 0 and 1e-7 both
  // give the multiplied 3.0.
  for (const auto& c : prices) {
    CData d;
    d.priceMul = 3.0f;
    d.finalPrice = c.finalPrice;
    EXPECT_EQ(reports::reportPrice(d), c.price) << c.finalPrice;
    // The component overload must follow the same rule as catalogue data, so each case runs
    // through both with identical inputs; the braces zero the component's other fields.
    HadarComponent h{};
    h.componentPriceMul = 3.0f;
    h.componentFinalPrice = c.finalPrice;
    EXPECT_EQ(reports::reportPrice(h), c.price) << c.finalPrice;
  }
}

// Items merge when section, kind and catalogue number all agree. Quantities and values add, while
// the first item's name and unit price stay, so the second P-25 (price 9.0) leaves the price at
// 2.0 but adds 4.1 × 9.0 = 36.9 to the value.
TEST(ReportItems, MergeBySectionKindAndNumberAndFilterByName) {
  CReportItemList list;
  list.add(item(0, 3, "P-25", "Rura <PE>", 10.2f, 2.0f));
  list.add(item(0, 3, "P-25", "Inna nazwa", 4.1f, 9.0f));  // merged: the first name and price stay
  list.add(item(1, 3, "P-25", "Rura <PE>", 5.0f, 2.0f));   // another section
  list.add(item(0, 4, "P-25", "Rura <PE>", 1.0f, 2.0f));   // another kind
  list.add(item(0, 3, "A-1", "Adapter", 1.0f, 3.0f));
  list.add(item(0, 3, "Z-1", "Adapter", 2.0f, 3.0f));  // equal names keep list order

  // Six additions leave five items: only the two P-25 pipes of section 0, kind 3 share a key, and
  // the copies in section 1 and under kind 4 stay apart.
  ASSERT_EQ(list.items().size(), 5u);
  const CReportItem& pipe = list.items()[0];
  // Names pass through reportName on the way in, so the brackets of "<PE>" are already spaces in
  // the stored item.
  EXPECT_EQ(pipe.name, "Rura  PE ");
  EXPECT_FLOAT_EQ(pipe.quantity, 14.3f);
  EXPECT_FLOAT_EQ(pipe.value, 10.2f * 2.0f + 4.1f * 9.0f);
  EXPECT_EQ(pipe.price, 2.0f);

  // filter returns copies for one section and kind, ordered by name and stably. "Adapter" sorts
  // before "Rura  PE ", and A-1 stays ahead of Z-1 because it was added first.
  const std::vector<CReportItem> pipes = list.filter(0, 3);
  ASSERT_EQ(pipes.size(), 3u);
  EXPECT_EQ(pipes[0].catNo, "A-1");
  EXPECT_EQ(pipes[1].catNo, "Z-1");
  EXPECT_EQ(pipes[2].catNo, "P-25");
  EXPECT_TRUE(list.filter(2, 3).empty());
  EXPECT_TRUE(list.hasSection(1));
  EXPECT_FALSE(list.hasSection(kNone));

  // bySectionAndKind groups pointers into the list under section, then kind, in the same name
  // order as filter. Only sections 0 and 1 occur, giving two outer buckets, and sortedBySection
  // puts section 1 last.
  const auto buckets = list.bySectionAndKind();
  ASSERT_EQ(buckets.size(), 2u);
  EXPECT_EQ(buckets.at(0).at(3).size(), 3u);
  EXPECT_EQ(buckets.at(0).at(3)[0]->catNo, "A-1");
  EXPECT_EQ(list.sortedBySection().back().section, 1);
}

// add takes a name, catalogue number, unit price and quantity. Lines merge by catalogue number and
// stay ordered by name, and the first price seen for a number is kept.
TEST(EstimateGroups, PiecesMetresAndNameOrder) {
  CEstimateGroup g;
  g.add("Zawor", "V-1", 50.0f, 0.0f);  // an object: one piece
  g.add("Zawor", "V-1", 99.0f, 0.0f);  // another object: the first price stays
  g.add("Adapter <A>", "A-1", 3.0f, 15.0f);  // fifteen pieces added by hand
  g.add("Adapter <A>", "A-1", 3.0f, 0.0f);   // a quantity of 0 still counts one
  g.add("Kolano", "K-1", 1.0f, 0.5f);        // less than one: one piece
  g.add("Kolano", "K-1", 1.0f, 0.75f);       // count 1 + 0.75 -> 1

  // The merged lines come out sorted: "Adapter  A " with its brackets replaced, then K-1, then
  // V-1. The pinned counts are 15 plus one for the zero quantity, 1 for the fractional quantities
  // totalling 0.5 + 0.75 = 1.25, and 2 for the two quantity-free valves.
  ASSERT_EQ(g.lines().size(), 3u);
  EXPECT_EQ(g.lines()[0].name, "Adapter  A ");
  EXPECT_EQ(g.lines()[0].count, 16);
  EXPECT_EQ(g.lines()[1].catNo, "K-1");
  EXPECT_EQ(g.lines()[1].count, 1);
  EXPECT_FLOAT_EQ(g.lines()[1].total, 1.25f);
  EXPECT_EQ(g.lines()[2].count, 2);
  EXPECT_EQ(g.lines()[2].price, 50.0f);

  // A line inserted before others keeps the catalogue numbers pointing at
  // their own lines.
  g.add("AAA", "B-1", 1.0f, 0.0f);
  // "AAA" sorts to the front and shifts every line up by one. This V-1 must still reach the valve
  // line, now at index 3, raising its count from 2 to 3 instead of opening a new line.
  g.add("Zawor", "V-1", 50.0f, 0.0f);
  EXPECT_EQ(g.lines()[3].catNo, "V-1");
  EXPECT_EQ(g.lines()[3].count, 3);
}

// The list is emptied before gathering, which is why the leftover "X" item is gone and the size
// equals the expected table. Only the valve in section 0 is gathered; the water source, the
// deleted sprinkler, the untyped pipe, the untyped cable and the text give nothing.
TEST(ReportGathering, EveryObjectBringsItsItems) {
  auto doc = emptyPlan();
  CDBSets sets;
  const int set = sets.newSet("Podlaczenie");
  sets.addElement(set, elem(kElbow));
  sets.addElement(set, elem(kPipe));
  sets.addElement(set, elem(kElbow));
  sets.addElement(set, elem(kOther));  // neither fitting nor pipe: nothing

  auto& source = place<CWValve>(*doc, kTypeValve, elem(kValve), kNone);
  source.SetWaterSource(1);
  place<CWValve>(*doc, kTypeValve, elem(kValve), 0);
  place<CWSprinkler>(*doc, kTypeSprinkler, elem(kRotary), kNone).deleted = 1;
  line<CWPipe>(*doc, kTypePipe, nullptr, 0, 50);  // no type assigned: nothing
  // Item lengths here are line lengths divided by ten: 102 gives 10.2 m, and the set line of 50
  // gives 5.0 m for the pipe inside the set.
  line<CWPipe>(*doc, kTypePipe, nullptr, 0, 102).AssignType(elem(kPipe));
  // kindWord carries the set's id. Each set element becomes an item in the set line's section, so
  // the two elbows merge into one K-25 of quantity 2.
  line<CWSet>(*doc, kTypeSet, nullptr, 1, 50).kindWord = static_cast<uint32_t>(sets.item(set).id);
  // A static sprinkler yields two items, its nozzle (kind 7) ahead of its body (kind 6).
  place<CWStaticSprinkler>(*doc, kTypeStaticSprinkler, elem(kBody), 1).nozzle = elem(kVanNozzle);
  hadar(*doc, 2, 1);
  line<CWDripline>(*doc, kTypeDripline, elem(kDrip), kNone, 32);
  line<CWCable>(*doc, kTypeCable, elem(kPipe), kNone, 40);  // no cable type assigned: nothing
  place<CWText>(*doc, kTypeText, nullptr, kNone);

  reports::ReportContext ctx;
  ctx.catalogue = &catalogue();
  ctx.sets = &sets;
  CReportItemList list;
  list.add(item(0, 0, "X", "left over", 1, 1));
  reports::gatherReportItems(*doc, ctx, list);

  // The order follows the order in which objects were placed, with each object's parts in a fixed
  // order. The dripline outside any section comes last, its 32 giving 3.2 m.
  const struct {
    int section, kind;
    const char* catNo;
    float quantity, price;
  } expected[] = {
      {0, 2, "V-1", 1, 50.0f},     {0, 3, "P-25", 10.2f, 2.0f}, {1, 4, "K-25", 2, 1.5f},
      {1, 3, "P-25", 5.0f, 2.0f},  {1, 7, "N-7", 1, 3.0f},      {1, 6, "S-1", 1, 8.0f},
      {2, 16, "H-1", 1, 0.5f},     {2, 16, "H-2", 1, 0.25f},    {2, 13, "W-1", 1, 4.0f},
      {2, 15, "HD-12", 1, 0.35f},  {kNone, 9, "D-1", 3.2f, 1.2f},
  };
  ASSERT_EQ(list.items().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const CReportItem& got = list.items()[i];
    EXPECT_EQ(got.section, expected[i].section);
    EXPECT_EQ(got.kind, expected[i].kind);
    EXPECT_EQ(got.catNo, expected[i].catNo);
    EXPECT_FLOAT_EQ(got.quantity, expected[i].quantity);
    EXPECT_FLOAT_EQ(got.price, expected[i].price);
  }
  // Gathered names go through reportName as well, so brackets in catalogue names become spaces.
  EXPECT_EQ(list.items()[7].name, "Kolek  x ");
}

// Drives HtmlReport by hand: a category header, piece rows, metre rows, the closing tag, then
// totals. The net is 3 × 12.50 = 37.50 plus 14.3 m rounded up to 15 × 2.00 = 30.00, so 67.50. VAT
// at 7.5% is 5.0625, shown as 5,06, and the gross 72.5625 shows as 72,56.
TEST(ReportBlocks, CategoryRowsAndTotalsByteForByte) {
  reports::HtmlReport html;
  CEstimateGroup pieces, metres;
  pieces.add("Zraszacz <R1>", "R-1", 12.5f, 0.0f);
  pieces.add("Zraszacz <R1>", "R-1", 12.5f, 0.0f);
  pieces.add("Zraszacz <R1>", "R-1", 12.5f, 0.0f);
  metres.add("Rura", "P-25", 2.0f, 10.2f);
  metres.add("Rura", "P-25", 2.0f, 4.1f);
  html.categoryHeader("Rury");
  html.pieceRows(pieces);
  html.metreRows(metres);
  html.closeTable();
  html.totals(7.5f);

  // Piece and metre rows use different markup. A piece row has a line break after the name and two
  // spaces before align in the quantity cell, and a metre row has neither, so the expected bytes
  // keep both forms.
  const std::string expected =
      "<table width=\"100%\" border=\"1\" cellpaddin=\"0\" cellspacing=\"0\" align=\"center\">\n"
      "<tr>\n"
      "<td width=\"9%\" bgcolor=\"#f0f0f0\">&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp"
      "&nbsp&nbsp</td>\n"
      "<td width=\"55%\" bgcolor=\"#f0f0f0\">Rury</td>\n"
      "<td width=\"10%\" bgcolor=\"#f0f0f0\">&nbsp</td>\n"
      "<td width=\"13%\" bgcolor=\"#f0f0f0\">&nbsp</td>\n"
      "<td width=\"13%\" bgcolor=\"#f0f0f0\">&nbsp</td>\n"
      "</tr>\n"
      "<tr>\n"
      "<td  bgcolor=\"#ffffff\">R-1</td>\n"
      "<td  bgcolor=\"#ffffff\">Zraszacz  R1 \n"
      "</td>\n"
      "<td  align=\"center\" bgcolor=\"#ffffff\">3</td>\n"
      "<td align=\"right\" bgcolor=\"#ffffff\">12,50</td>\n"
      "<td align=\"right\" bgcolor=\"#ffffff\">37,50</td>\n"
      "</tr>\n"
      "<tr>\n"
      "<td  bgcolor=\"#ffffff\">P-25</td>\n"
      "<td  bgcolor=\"#ffffff\">Rura</td>\n"
      "<td align=\"center\" bgcolor=\"#ffffff\">15</td>\n"
      "<td align=\"right\" bgcolor=\"#ffffff\">2,00</td>\n"
      "<td align=\"right\" bgcolor=\"#ffffff\">30,00</td>\n"
      "</tr>\n"
      "</table>\n"
      "<br>\n"
      "<table width=\"100%\" border=\"2\" cellpaddin=\"0\" cellspacing=\"0\" align=\"center\">\n"
      "<tr><td align=\"right\" width=\"80%\" bgcolor=\"#ffffff\" ><b>Całkowity koszt instalacji netto:\n"
      "</b></td><td align=\"right\" width=\"20%\" bgcolor=\"#ffffff\" ><b>67,50 PLN &nbsp</b></td></tr>"
      "<tr><td align=\"right\" bgcolor=\"#ffffff\" ><b>VAT [7.5%]:\n"
      "</b></td><td align=\"right\" bgcolor=\"#ffffff\" ><b>5,06 PLN &nbsp</b></td></tr>"
      "<tr><td align=\"right\" bgcolor=\"#ffffff\" ><b>Całkowity koszt instalacji brutto:\n"
      "</b></td><td align=\"right\" bgcolor=\"#ffffff\" ><b>72,56 PLN &nbsp</b></td></tr></table><br>\n";
  EXPECT_EQ(utf8(html.text()), expected);
  EXPECT_EQ(html.netTotal(), 67.5f);
}

// One unit outside the sections and one in section 0 share a single base table. Each component
// line counts 2: H-1 comes to 2 × 0.50 = 1.00 and H-2 to 2 × 0.25 = 0.50. value() throws on an
// empty optional, so a missing estimate fails loudly.
TEST(ReportBlocks, TwoHadarUnitsOnOneBaseGiveAComponentTableOfTwoEach) {
  auto doc = emptyPlan();
  hadar(*doc, kNone);
  hadar(*doc, 0);
  reports::ReportContext ctx;
  ctx.catalogue = &catalogue();
  const std::string html = utf8(reports::summaryEstimateHtml(*doc, ctx).value());

  const std::string base =
      "<table width=\"100%\" border=\"1\" cellpaddin=\"0\" cellspacing=\"0\" align=\"center\">\n"
      "<td width=\"9%\" bgcolor=\"#f0f0f0\">&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp"
      "&nbsp&nbsp</td>\n"
      "<td width=\"55%\" bgcolor=\"#f0f0f0\">Mikrozraszacze HADAR</td>\n"
      "<td width=\"10%\" bgcolor=\"#f0f0f0\"></td>\n"
      "<td width=\"13%\" bgcolor=\"#f0f0f0\"></td>\n"
      "<td width=\"13%\" bgcolor=\"#f0f0f0\"></td>\n"
      "</table>\n"
      "<table width=\"100%\" border=\"1\" cellpaddin=\"0\" cellspacing=\"0\" align=\"center\">\n"
      "<tr>\n"
      "<td width=\"9%\" bgcolor=\"#f0f0f0\">&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp"
      "&nbsp&nbsp</td>\n"
      "<td width=\"55%\" bgcolor=\"#f0f0f0\">Podstawa</td>\n"
      "<td width=\"10%\" bgcolor=\"#f0f0f0\">&nbsp</td>\n"
      "<td width=\"13%\" bgcolor=\"#f0f0f0\">&nbsp</td>\n"
      "<td width=\"13%\" bgcolor=\"#f0f0f0\">&nbsp</td>\n"
      "</tr>\n"
      "<tr>\n"
      "<td width=\"9%\" bgcolor=\"#ffffff\">H-1</td>\n"
      "<td width=\"55%\" bgcolor=\"#ffffff\">Trzpien\n"
      "</td>\n"
      "<td align=\"center\" width=\"10%\" bgcolor=\"#ffffff\">2</td>\n"
      "<td align=\"right\" width=\"13%\" bgcolor=\"#ffffff\">0,50</td>\n"
      "<td align=\"right\" width=\"13%\" bgcolor=\"#ffffff\">1,00</td>\n"
      "<tr>\n"
      "<td width=\"9%\" bgcolor=\"#ffffff\">H-2</td>\n"
      "<td width=\"55%\" bgcolor=\"#ffffff\">Kolek  x \n"
      "</td>\n"
      "<td align=\"center\" width=\"10%\" bgcolor=\"#ffffff\">2</td>\n"
      "<td align=\"right\" width=\"13%\" bgcolor=\"#ffffff\">0,25</td>\n"
      "<td align=\"right\" width=\"13%\" bgcolor=\"#ffffff\">0,50</td>\n"
      "</table>\n";
  // Only the base table is compared byte for byte; the insert and nozzle tables are found by their
  // captions and must follow it in that order.
  EXPECT_NE(html.find(base), std::string::npos) << html;
  // The inserts and the nozzles of the chosen row follow, two pieces each.
  const size_t inserts = html.find(">Wkładki zraszające</td>");
  const size_t nozzles = html.find(">Dysze</td>");
  ASSERT_NE(inserts, std::string::npos);
  ASSERT_NE(nozzles, std::string::npos);
  EXPECT_LT(html.find(base), inserts);
  EXPECT_LT(inserts, nozzles);
  EXPECT_NE(html.find("HD-09</td>\n<td  bgcolor=\"#ffffff\">Dysza  0.9  czarna\n</td>\n"
                      "<td  align=\"center\" bgcolor=\"#ffffff\">2</td>"),
            std::string::npos);
  // Only the nozzle of the row chosen for these units is priced. HD-12, which the gathering case
  // gets from a unit placed with a different last argument, is absent.
  EXPECT_EQ(html.find("HD-12"), std::string::npos);
  EXPECT_NE(html.find("<b>10,10 PLN &nbsp</b>"), std::string::npos);  // 1.00 + 0.50 + 8.00 + 0.60
}
