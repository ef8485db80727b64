#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ormbel {

// A row of a list box: the text shown and the number attached to it (its item data).
struct ItemRow {
  std::string text;
  std::int32_t itemData = 0;
};

// The rules' side of a list box: its rows, the highlighted row and its Tag text.
class ItemList {
 public:
  void Clear();
  void AddItem(std::string text, std::int32_t itemData);

  const std::vector<ItemRow>& Rows() const { return rows_; }
  // The highlighted row, -1 when none is.
  int ListIndex() const { return listIndex_; }
  // Highlights a row; an index outside the rows highlights none.
  void SetListIndex(int index);
  const ItemRow* Selected() const;

  // Grows whenever the rows are replaced, so a window redraws the rows only then and keeps
  // its scroll position otherwise.
  int Revision() const { return revision_; }

  std::string Tag;

 private:
  std::vector<ItemRow> rows_;
  int listIndex_ = -1;
  int revision_ = 0;
};

}  // namespace ormbel
