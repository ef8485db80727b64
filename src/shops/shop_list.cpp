/*
 * Keeps a shop list's rows and highlighted row, and bumps a revision counter on every change to
 * the rows.
 */
#include "shops/shop_list.h"

#include "core/number_format.h"

namespace ormbel {

void ShopList::Clear() {
  rows_.clear();
  // Clearing also drops the highlight, so Selected returns null until a row is set again.
  listIndex_ = -1;
  ++revision_;
}

void ShopList::AddItem(std::string text, std::int32_t itemData) {
  rows_.push_back({std::move(text), itemData});
  // Filling n rows after a Clear raises the revision n + 1 times.
  ++revision_;
}

void ShopList::SetListIndex(int index) {
  // With 3 rows, an index of 3 or -2 both become -1, meaning no row is highlighted.
  listIndex_ = index >= 0 && index < static_cast<int>(rows_.size()) ? index : -1;
}

const ShopRow* ShopList::Selected() const {
  return listIndex_ < 0 ? nullptr : &rows_[static_cast<std::size_t>(listIndex_)];
}

void FillCategory(ShopList& lst, int category, std::span<const CatalogueEntry> items) {
  lst.Clear();
  // Tag is written after Clear and before the rows, so it always names the category being shown.
  lst.Tag = FormatNumber(category);
  for (const CatalogueEntry& item : items) {
    lst.AddItem(std::string(item.Name()), item.Level());
  }
}

}  // namespace ormbel
