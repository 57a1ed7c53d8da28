/*
 * Answers both requests at once through `Answers::Post`: the query gets a default
 * `UpdateInformation` without an error, and the start of an update gets a text saying that there
 * is none.
 */
#pragma once

#include "platform/UpdateService.h"
#include "platform/desktop/services/Answers.h"

namespace velmora {

/// No store updates the game on the desktop.
class NoUpdates : public UpdateService {
public:
    void RequestInformation(Answer<UpdateInformation, ServiceError> answer) override {
        Answers::Post(std::move(answer), UpdateInformation(), ServiceError());
    }

    void StartImmediateUpdate(Answer<std::string> answer) override {
        Answers::Post(std::move(answer), std::string("no update is available"));
    }
};

} // namespace velmora
