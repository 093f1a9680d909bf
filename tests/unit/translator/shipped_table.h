// The key table shipped in data/, loaded once for the tests that read names.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "translator/key_table.h"

namespace tess {

inline const KeyTable& ShippedTable() {
  static const KeyTable table = [] {
    KeyTableLoad load = LoadKeyTable(std::filesystem::path(TESS_SOURCE_DATA) / "KEYTBL.DAT");
    if (!load.table) ADD_FAILURE() << load.message;
    return load.table.value_or(KeyTable{});
  }();
  return table;
}

}  // namespace tess
