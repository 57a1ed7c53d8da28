#pragma once

#include "game/tables/Reward.h"

#include <vector>

namespace velmora {

struct MailData;

/// What the mailbox makes of a mail from the back end.
namespace Mail {

/// Whatever is malformed, or names an item that the game does not know, is logged and left out.
std::vector<Reward> Attachments(const MailData& mail);

bool HasExpiry(const MailData& mail);
bool IsExpired(const MailData& mail);

/// "-" for a mail that never expires.
std::string TimeLeftText(const MailData& mail);

} // namespace Mail
} // namespace velmora
