#pragma once

#include "platform/ReviewService.h"

#include <filesystem>

namespace velmora {

/// Asks for one to five stars, and keeps them in a file.
class RatingCard : public ReviewService {
public:
    explicit RatingCard(std::filesystem::path file) : _file(std::move(file)) {}

    void RequestFlow(Answer<ServiceError> answer) override;
    void LaunchFlow(Answer<ServiceError> answer) override;

private:
    std::filesystem::path _file;
};

} // namespace velmora
