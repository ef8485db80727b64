#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "shops/catalogue.h"

namespace ormbel {

// A row of a shop's list: the text shown and the number attached to it (its item data).
struct ShopRow {
  std::string text;
  std::int32_t itemData = 0;
};

// The visible list of a shop window (lst): its rows, the highlighted row and its Tag text,
// which holds the shown category's number, or "" before the first choice.
class ShopList {
 public:
  void Clear();
  void AddItem(std::string text, std::int32_t itemData);

  const std::vector<ShopRow>& Rows() const { return rows_; }
  // The highlighted row, -1 when none is.
  int ListIndex() const { return listIndex_; }
  // Highlights a row; an index outside the rows highlights none.
  void SetListIndex(int index);
  const ShopRow* Selected() const;

  // Grows whenever the rows are replaced, so a window redraws the rows only then and keeps
  // its scroll position otherwise.
  int Revision() const { return revision_; }

  std::string Tag;

 private:
  std::vector<ShopRow> rows_;
  int listIndex_ = -1;
  int revision_ = 0;
};

// Replaces the list's rows with one category's items in stored order (the display name as
// text, the level as item data) and keeps the category number in Tag. Selecting row 0
// afterwards, with its row display, is the shop's own step.
void FillCategory(ShopList& lst, int category, std::span<const CatalogueEntry> items);

}  // namespace ormbel
