// The shipped key table, read once for the conversion targets.
#pragma once

#include "fuzz_folder.h"
#include "translator/key_table.h"

namespace tess::fuzz {

inline const KeyTable& ShippedKeyTable() {
  static const KeyTable table = *LoadKeyTable(ShippedData("KEYTBL.DAT")).table;
  return table;
}

}  // namespace tess::fuzz
