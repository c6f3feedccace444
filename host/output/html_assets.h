// html_assets.h - what every page of the host carries inline: its style
// sheet and its table script (html_page.h writes them into the page).
#pragma once

namespace sptdc::host {

// For screens wide and narrow (below 40em, a phone of 320 px, tables of
// class "cards" turn each row into a block of labelled cells) and for print.
extern const char* const kHtmlStyleSheet;

// Plain script without dependencies: sort buttons on the column headers of
// tables of class "sortable"; above a table with data-filter, a choice of
// its rows by their data-kind with the count shown. Without it the page
// shows every row in its first order.
extern const char* const kHtmlTableScript;

}  // namespace sptdc::host
