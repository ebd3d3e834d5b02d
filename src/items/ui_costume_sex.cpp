/*
 * Updates the shade on enabling only, and leaves it untouched without a current character.
 */
#include "items/ui_costume_sex.h"

#include "game/record/my_info.h"
#include "platform/scene/entity.h"

namespace ember {

void UICostumeSex::OnEnable() {
    if (MyInfo::Instance().currentCharInfo) DisableImage->SetActive(nSex != Record().nSex);
}

}  // namespace ember
