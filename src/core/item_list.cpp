/*
 * Keeps a list box's rows and highlight on the rules' side. Clear and AddItem bump the revision so
 * RenderItemList redraws the rows, while SetListIndex does not.
 */
#include "core/item_list.h"

namespace ormbel {

void ItemList::Clear() {
  rows_.clear();
  listIndex_ = -1;
  ++revision_;
}

void ItemList::AddItem(std::string text, std::int32_t itemData) {
  rows_.push_back({std::move(text), itemData});
  ++revision_;
}

void ItemList::SetListIndex(int index) {
  listIndex_ = index >= 0 && index < static_cast<int>(rows_.size()) ? index : -1;
}

const ItemRow* ItemList::Selected() const {
  return listIndex_ < 0 ? nullptr : &rows_[static_cast<std::size_t>(listIndex_)];
}

}  // namespace ormbel
