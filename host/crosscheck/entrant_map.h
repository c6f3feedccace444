// entrant_map.h - the map on a checked log's page: the log's QSOs around its
// own locator on the host's distance map (host/output/distance_map.h). A QSO
// that keeps its points (ok, unique, unverified) is a dot coloured by the
// points its distance earns, as on the night map (the bonus factor of the
// other station's power aside); one that lost them (every other verdict, as in the page's table of
// QSOs that lost points) is a cross, so that the shape and not only the
// colour tells them apart. The legend counts the crosses, and names those
// lost QSOs that have no locator to stand at.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/crosscheck/contest_check.h"

namespace sptdc::host::crosscheck {

// The SVG document of logs[log]'s map. False, with *why (a sentence
// without its full stop), when no QSO line of the log sent a locator to
// centre the map on: its sent exchange when that is one, else the log's
// GRID-LOCATOR.
bool EntrantMapSvg(const std::vector<ContestLog>& logs, const ContestCheck& check, std::size_t log,
                   std::string* svg, std::string* why);

}  // namespace sptdc::host::crosscheck
