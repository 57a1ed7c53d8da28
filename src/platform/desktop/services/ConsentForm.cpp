/*
 * Holds the player's consent as unset, given or refused, loads it from the file at the start and
 * writes it when the dialog brings a different answer.
 */
#include "platform/desktop/services/ConsentForm.h"

#include "platform/desktop/overlays/Dialog.h"
#include "platform/desktop/services/Answers.h"
#include "platform/desktop/services/LocalFiles.h"

#include <nlohmann/json.hpp>

namespace velmora {

ConsentForm::ConsentForm(std::filesystem::path file) : _file(std::move(file)) {
    // A missing key reads as null, which is no boolean, so the consent stays unset and the form is
    // still required.
    if (auto kept = LocalFiles::ReadObjectOrEmpty(_file); kept["hasConsented"].is_boolean())
        _hasConsented = kept["hasConsented"].get<bool>();
}

void ConsentForm::UpdateInformation(bool, Answer<ServiceError> answer) {
    Answers::Post(std::move(answer), ServiceError());
}

std::string ConsentForm::Status() const {
    if (!_hasConsented) return "Required";
    return *_hasConsented ? "Given" : "Refused";
}

void ConsentForm::ShowFormIfRequired(Answer<ServiceError> answer) {
    // Tests that there is an answer, not what it is: a refusal also keeps the form from coming up
    // again.
    if (_hasConsented) return Answers::Post(std::move(answer), ServiceError());
    ShowPrivacyOptionsForm(std::move(answer));
}

void ConsentForm::ShowPrivacyOptionsForm(Answer<ServiceError> answer) {
    Dialog::Show("ConsentForm", [self = Ref(*this), answer](bool isAccepted) {
        self->KeepAnswer(isAccepted);
        answer(std::nullopt);
    });
}

void ConsentForm::KeepAnswer(bool hasConsented) {
    // An unset consent differs from false as well, so a first refusal is written too.
    if (std::exchange(_hasConsented, hasConsented) != hasConsented)
        LocalFiles::TryWriteJson(_file, {{"hasConsented", hasConsented}});
}

} // namespace velmora
