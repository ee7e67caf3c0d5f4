/*
 * Supplies the pick list for text keys by asking the shared localisation table on each call.
 */
#include "content/editor/PickerAttributes.h"

#include "content/localisation/LocalizationData.h"

namespace Talewind::Attributes {

std::vector<std::string> LocalizationListPopupFieldAttributeHelper::LocalizationList() {
    return Localization::LocalizationData::Instance().Keys();
}

} // namespace Talewind::Attributes
