#pragma once

#include <string_view>

#include "items/item_kinds.h"

namespace ember {

// How a kind of item shows while it lies in the level.
struct DropLook {
    std::string_view picture;  // on its name plate
    std::string_view model;
};

DropLook DropLookOf(const ItemBase& item);

}  // namespace ember
