/*
 * Runs overlays that end in yes or no and pauses the game while at least one is open. The buttons,
 * the back key and the time bar all lead to End, which posts the answer and destroys the dialog. A
 * count shared by the dialogs of a run decides when the pause starts and stops.
 */
#include "platform/desktop/overlays/Dialog.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "platform/desktop/services/Answers.h"

namespace velmora {
namespace {

struct Pause {
    int openDialogs = 0;
    float timeScaleBefore = 1;
};

} // namespace

VELMORA_COMPONENT(Dialog);

Dialog& Dialog::Show(std::string_view name, Answer<bool> answer) {
    Dialog& dialog = *Open(name).GetComponent<Dialog>();
    dialog._answer = std::move(answer);
    return dialog;
}

// The name must be one of the template's, as the lookup throws for any other.
Dialog& Dialog::SetText(const std::string& name, const std::string& text) {
    texts.at(name)->SetText(text);
    return *this;
}

void Dialog::OnWake() {
    if (acceptButton) acceptButton->OnClick.Connect(*this, [this] { End(true); });
    if (declineButton) declineButton->OnClick.Connect(*this, [this] { End(false); });

    // Only the first dialog saves the time scale. A second would save the 0 set by the first, and
    // the game would stay frozen after both had closed.
    if (PerRun<Pause>().openDialogs++ > 0) return;
    PerRun<Pause>().timeScaleBefore = Time::Scale();
    Time::SetScale(0);
    World::Current().OnPause.Emit(true);
}

void Dialog::OnDestroy() {
    if (--PerRun<Pause>().openDialogs > 0 || World::Current().IsEnding()) return;
    Time::SetScale(PerRun<Pause>().timeScaleBefore);
    World::Current().OnPause.Emit(false);
}

void Dialog::OnUpdate() {
    if (timeBar) {
        _secondsShown += Time::UnscaledDelta();
        timeBar->SetFillAmount(_secondsShown / seconds);
        // Returns at once, since End has destroyed the dialog.
        if (_secondsShown >= seconds) return End(true);
    }
    Overlay::OnUpdate();
}

void Dialog::OnPressedBackKey() {
    if (!isRequired) End(false);
}

void Dialog::End(bool isAccepted) {
    if (isAccepted) OnAccepted.Emit();
    Answers::Post(std::move(_answer), isAccepted);
    Object().Destroy();
}

} // namespace velmora
