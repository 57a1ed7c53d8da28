/*
 * Lets a record reach its own tree by climbing root pointers, up to the main record, which has
 * none.
 */
#include "game/save/UserDataBase.h"

#include "game/save/UserMainData.h"

namespace velmora {

void UserRecord::MarkDirty() const {
    _root->SetDirty(true);
}

UserMainData& UserRecord::Main() const {
    return _root->_root ? _root->Main() : static_cast<UserMainData&>(*_root);
}

UserStageData* UserRecord::StageOrNull() const {
    return dynamic_cast<UserStageData*>(_root);
}

} // namespace velmora
