#pragma once

// The roles that rows of different tables share, so that display code can treat them alike.
namespace velmora {

/// `Name` is a text key.
template <class Row>
concept IName = requires(const Row& row) { row.Name; };

/// An icon address may hold "{0}" where a stage id goes.
template <class Row>
concept IIconPath = requires(const Row& row) { row.IconPath; };

template <class Row>
concept IUIIconPath = requires(const Row& row) { row.UIIconPath; };

template <class Row>
concept IObtainableAvatar = requires(const Row& row) {
    row.AvatarObtainType;
    row.AvatarObtainDetail;
};

template <class Row>
concept IUnlockConditionGroup = requires(const Row& row) {
    row.OperatorType;
    row.UnlockConditions;
};

} // namespace velmora
