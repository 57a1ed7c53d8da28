#pragma once

#include "game/foundation/Singleton.h"

namespace velmora {

/// Something that the back key can close.
class IBackKeyListener {
public:
    virtual ~IBackKeyListener() = default;

    virtual void OnPressedBackKey() = 0;
};

/// Hands each press of the back key to the newest listener. A listener takes itself off when it closes.
class BackKeyManager final : public SingletonTemplate<BackKeyManager> {
public:
    static constexpr PathAttribute::Of<BackKeyManager> Path{"Prefabs/Common/Manager/"};

    static void Push(IBackKeyListener& listener);
    /// One that is not listed is no error.
    static void Pop(const IBackKeyListener& listener);

private:
    void OnWake() override;
    void OnUpdate() override;

    std::vector<Ref<IBackKeyListener>> _backKeyListeners;

    BOOST_DESCRIBE_CLASS(BackKeyManager, (SingletonTemplate<BackKeyManager>), (), (), ())
};

} // namespace velmora
