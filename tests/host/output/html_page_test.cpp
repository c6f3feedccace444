/*
 * Checks the HTML helpers that the reports are built from. HtmlEscaped turns the five markup
 * characters into entities, keeps tab, newline and well-formed UTF-8, and replaces every other
 * control or malformed byte with U+FFFD. HtmlTable is filled row by row, set up by chained calls
 * and turned into markup by Html(). HtmlDocument wraps a body into a complete page that needs no
 * outside files, HtmlSvgFigure embeds an SVG, and HtmlBar draws a value as a share of a largest
 * value.
 */
#include "host/output/html_page.h"

#include <gtest/gtest.h>

namespace sptdc::host {

namespace {

TEST(HtmlEscapedTest, HostileTextCannotAddMarkupOrBreakThePage) {
  const struct {
    const char* text;
    const char* escaped;
  } kCases[] = {
      {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"\"><img src=x onerror=y>", "&quot;&gt;&lt;img src=x onerror=y&gt;"},
      {"it's", "it&#39;s"},
      {"A&B &amp;", "A&amp;B &amp;amp;"},
      {"tab\tand\nline", "tab\tand\nline"},
      // Control bytes, DEL and a C1 control become U+FFFD.
      {"W1\x01"
       "A\x7F\r",
       "W1\xEF\xBF\xBD"
       "A\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xC2\x85", "\xEF\xBF\xBD"},
      // UTF-8 stays; bytes that are not UTF-8 (Latin-1, a cut sequence, an
      // overlong form, a surrogate) do not.
      {"\xC3\x85se \xE2\x82\xAC \xF0\x9F\x93\xBB", "\xC3\x85se \xE2\x82\xAC \xF0\x9F\x93\xBB"},
      {"Gr\xFC\xDF", "Gr\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xC0\xBC", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  // An existing entity such as &amp; is escaped again: the text is never read as markup.
  for (const auto& c : kCases) EXPECT_EQ(HtmlEscaped(c.text), c.escaped) << c.text;
  // The length is given because the text contains a NUL byte, which would otherwise end a C
  // string; the NUL becomes U+FFFD.
  EXPECT_EQ(HtmlEscaped(std::string("a\0b", 3)),
            "a\xEF\xBF\xBD"
            "b");
}

TEST(HtmlTableTest, HeadersCaptionKindsAndEscapedCells) {
  // A column flagged true is numeric and gets class num on its header and on each of its cells.
  HtmlTable table("QSOs <all>", {{"Call"}, {"km", true}});
  // The second argument is the row's kind. It appears both as the row class and as data-kind,
  // which is what FilterByKind works on.
  table.AddRow({"<b>W1AW</b>", "547"}, "dupe");
  // A Markup cell goes into the page unescaped. An empty string gives an empty cell that is still
  // present.
  table.AddRow({HtmlCell::Markup("<em>K1ZZT</em>"), ""});
  // The first column's cells become row headers, and every cell carries data-label with its
  // column's name.
  const std::string html = table.Id("t").Sortable().FilterByKind("QSOs").Html();
  EXPECT_EQ(html,
            "<table id=\"t\" class=\"sortable\" data-filter=\"QSOs\">\n"
            "<caption>QSOs &lt;all&gt;</caption>\n"
            "<thead><tr><th scope=\"col\">Call</th><th scope=\"col\" class=\"num\">km</th></tr></thead>\n"
            "<tbody>\n"
            "<tr class=\"dupe\" data-kind=\"dupe\"><th scope=\"row\" "
            "data-label=\"Call\">&lt;b&gt;W1AW&lt;/b&gt;</th>"
            "<td class=\"num\" data-label=\"km\">547</td></tr>\n"
            "<tr><th scope=\"row\" data-label=\"Call\"><em>K1ZZT</em></th><td class=\"num\" "
            "data-label=\"km\"></td></tr>\n"
            "</tbody>\n</table>\n");
}

TEST(HtmlPageTest, TheDocumentIsSelfContained) {
  const std::string page = HtmlDocument("K1ZZT <report>", "<p>body</p>\n");
  // rfind from position 0 matches only at the start, so this checks that the page begins with this
  // text.
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">", 0), 0u);
  EXPECT_NE(page.find("<title>K1ZZT &lt;report&gt;</title>"), std::string::npos);
  EXPECT_NE(page.find("<p>body</p>"), std::string::npos);
  EXPECT_NE(page.find("@media print"), std::string::npos);
  // Any of these would load something from outside the page.
  for (const char* external : {"src=", "href=", "@import", "url(", "<link"}) {
    EXPECT_EQ(page.find(external), std::string::npos) << external;
  }
}

TEST(HtmlPageTest, AnSvgDocumentBecomesAFigure) {
  // The XML declaration is dropped, since it cannot stand inside HTML, and the caption is escaped.
  EXPECT_EQ(HtmlSvgFigure("<?xml version=\"1.0\" encoding=\"US-ASCII\"?>\n<svg></svg>\n", "night & day"),
            "<figure>\n<svg></svg>\n<figcaption>night &amp; day</figcaption>\n</figure>\n");
}

TEST(HtmlPageTest, BarsAreAShareOfTheLargest) {
  // 6 of 24 gives 25.0%. A largest value of 0 gives 0.0% rather than a division by zero.
  EXPECT_EQ(HtmlBar(6, 24, "qsos"), "<span class=\"bar qsos\" style=\"background-size:25.0% 100%\">6</span>");
  EXPECT_EQ(HtmlBar(0, 0, "points"),
            "<span class=\"bar points\" style=\"background-size:0.0% 100%\">0</span>");
}

}  // namespace

}  // namespace sptdc::host
