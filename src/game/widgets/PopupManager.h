#pragma once

#include "game/foundation/Singleton.h"
#include "game/widgets/PopupBase.h"

namespace velmora {

/// Owns the layer on which popups, tooltips and toasts are shown, and the list of the open popups.
class PopupManager final : public SingletonComponent<PopupManager> {
public:
    /// Opens one more popup of the class, above everything on the layer. The caller then sets it up.
    template <std::derived_from<PopupBase> T>
    static T& Open() {
        static_assert(
            requires { PathAttribute::Of<T>{T::Path}; }, "A popup declares its own Path");
        return dynamic_cast<T&>(Open(PathAttribute::GetPath<T>()));
    }
    static PopupBase& Open(std::string_view address);
    static void Close(PopupBase& popup) { popup.Close(); }

    /// The oldest open popup of exactly that class. One that is closing still counts.
    template <class T>
    static Ref<T> GetOpenPopup() {
        return GetOpenPopup(typeid(T)).template As<T>();
    }
    template <class T>
    static bool IsOpen() {
        return static_cast<bool>(GetOpenPopup(typeid(T)));
    }
    static bool IsAnyOpenPopup() { return !OpenPopups().empty(); }
    /// Oldest first. None in a scene without a manager.
    static std::span<const Ref<PopupBase>> OpenPopups();

    /// Takes the popup off the list and returns it to the pool at once.
    static void Release(PopupBase& popup);

    RectTransform& Root() const { return *root; }

    /// Of a stack of popups only the top one that is not closing shows, and none while a screen of the system lies over
    /// the game (`PopupBase::SetCovered`).
    static void ShowTheTopPopupAlone();

private:
    void OnWake() override;

    static Ref<PopupBase> GetOpenPopup(const std::type_info& type);
    void UpdateSortingOrder() const;
    void OnPause(bool isPaused);

    Ref<RectTransform> root;
    /// The order of the layer's canvas: as a rule, and while a popup must show over the loading panel.
    int order = 0;
    int orderOverLoading = 0;

    std::vector<Ref<PopupBase>> _popups;
    /// The game is paused beneath a screen of the system, such as a form of the platform's.
    bool _isPaused = false;

    BOOST_DESCRIBE_CLASS(PopupManager, (SingletonComponent<PopupManager>), (), (), (root, order, orderOverLoading))
};

} // namespace velmora
