#pragma once

#include "engine/core/Ref.h"

#include <boost/describe/class.hpp>

namespace velmora {

class UserDataRoot;
class UserMainData;
class UserStageData;

/// A node of the save tree. It reaches other records through its own tree, so a tree that is not the current one (a
/// cloud copy, or the one that an import replaced) never changes the player's save.
class UserRecord : public Referable {
public:
    UserRecord() = default;
    UserRecord(const UserRecord&) = delete;
    UserRecord& operator=(const UserRecord&) = delete;

    /// Called by the owner before any other use. The main record has no root.
    virtual void Init(UserDataRoot* root) { _root = root; }

protected:
    void MarkDirty() const;
    UserMainData& Main() const;

    /// Null for a player-wide record.
    UserStageData* StageOrNull() const;
    UserStageData& Stage() const { return *StageOrNull(); }

private:
    UserDataRoot* _root = nullptr;
};

/// A record that owns other records, and whose own described fields are saved.
class UserDataRoot : public UserRecord {
public:
    virtual void SetDirty(bool isDirty) = 0;
};

/// A record whose saved values are a plain, described entity. Nothing else of it is saved.
template <class TEntity, class TBase = UserRecord>
class UserDataBase : public TBase {
public:
    const TEntity& Entity() const { return _entity; }

    /// Replaces the saved values and announces nothing. For the save reader.
    void SetEntity(TEntity entity) { _entity = std::move(entity); }

protected:
    TEntity _entity;
};

} // namespace velmora
