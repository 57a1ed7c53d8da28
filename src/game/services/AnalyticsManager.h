#pragma once

#include "engine/core/Format.h"
#include "game/services/AnalyticsSchemes.h"
#include "platform/AnalyticsService.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

/// The way to analytics. Whatever is logged before `Init` is dropped.
namespace velmora::AnalyticsManager {

void Init();

/// Refreshes the user properties first, which are also the crash reporter's keys.
void LogEvent(const std::string& name, const AnalyticsParameters& parameters);

template <class Scheme>
void LogEvent(const Scheme& scheme) {
    AnalyticsParameters parameters;
    boost::mp11::mp_for_each<boost::describe::describe_members<Scheme, boost::describe::mod_public>>(
        [&](auto field) { parameters.emplace_back(field.name, Format("{0}", scheme.*field.pointer)); });
    LogEvent(Scheme::EventName, parameters);
}

} // namespace velmora::AnalyticsManager
