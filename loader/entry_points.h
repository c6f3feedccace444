// The ten entry points of a loaded plug-in, each typed from its declaration
// in the public header (calling convention included).
#pragma once

#include "loader/entry_point_list.h"
#include "sptdc.h"

namespace sptdc {

struct EntryPoints {
#define SPTDC_ENTRY_POINT_MEMBER(name) decltype(&::name) name = nullptr;
  SPTDC_FOR_EACH_ENTRY_POINT(SPTDC_ENTRY_POINT_MEMBER)
#undef SPTDC_ENTRY_POINT_MEMBER
};

}  // namespace sptdc
