// html_page.h - the building blocks of the host's HTML pages: escaping,
// tables with real headers, sections, inline SVG figures and the page
// skeleton. Every page is one self-contained HTML5 file: the style sheet
// (screen, narrow screens and print) and a small script are inline, and
// nothing is fetched from anywhere. The script only adds sorting and
// filtering to tables that ask for it; the page reads the same without it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sptdc::host {

// The text made safe as HTML text or a quoted attribute value: & < > " '
// as character references; control characters other than tab and line
// end, and bytes that are not UTF-8, as U+FFFD. A hostile log can neither
// add markup nor make the page invalid.
std::string HtmlEscaped(const std::string& text);

// One cell of a table: text, escaped when written, or markup its caller
// made (from escaped parts).
struct HtmlCell {
  HtmlCell(std::string text) : content(std::move(text)) {}
  HtmlCell(const char* text) : content(text) {}
  HtmlCell(std::string_view text) : content(text) {}
  static HtmlCell Markup(std::string html);

  std::string content;
  bool isMarkup = false;
};

struct HtmlColumn {
  std::string name;
  bool numeric = false;  // right-aligned, and sorted as a number
};

// A table with a caption and a header cell (th scope="col") per column;
// each row's first cell is its header (th scope="row").
class HtmlTable {
 public:
  HtmlTable(std::string caption, std::vector<HtmlColumn> columns);

  HtmlTable& Id(std::string id);
  // Sort buttons on the column headers where the script runs.
  HtmlTable& Sortable();
  // A choice of the rows by their kind where the script runs; noun names
  // the rows ("QSOs") in the count it shows.
  HtmlTable& FilterByKind(std::string noun);
  // On narrow screens each row stands as a block of labelled cells, for
  // tables too wide for a phone.
  HtmlTable& Cards();

  // kind (a word of letters and "-") becomes the row's class, which the
  // style sheet colours and the filter chooses by; the cells say the same
  // in words, so colour is never the only carrier.
  void AddRow(const std::vector<HtmlCell>& cells, const std::string& kind = "");

  std::string Html() const;

 private:
  std::string caption_;
  std::vector<HtmlColumn> columns_;
  std::string id_;
  std::vector<std::string> classes_;
  std::string filterNoun_;
  std::string rows_;
};

// <section id="ID"> with an h2 heading and the body's markup.
std::string HtmlSection(const std::string& id, const std::string& heading, const std::string& body);

// A list of texts as <ul>, escaped.
std::string HtmlList(const std::vector<std::string>& items);

// A bar for a table cell: the value written on a bar of value/max of the
// bar's full width; kind picks its colour ("qsos", "points").
std::string HtmlBar(int value, int max, const std::string& kind);

// An SVG document as a figure of the page, with its XML declaration left
// out and its caption (escaped) below it.
std::string HtmlSvgFigure(const std::string& svg, const std::string& caption);

// The whole document: <!DOCTYPE html>, language, UTF-8, the viewport for
// phones, the title (escaped), the style sheet and the table script, and
// the body's markup.
std::string HtmlDocument(const std::string& title, const std::string& body);

}  // namespace sptdc::host
