#pragma once

#include <boost/describe.hpp>

#include <memory>
#include <vector>

/// The kinds of node of the save tree, as what walks it (the reader, the writer, the pass over the domains) tells them
/// apart. A record's saved values are its entity; a described type's fields are its keys.
namespace velmora::SavedTree {

template <class T>
using Fields = boost::describe::describe_members<T, boost::describe::mod_any_access>;

template <class T>
concept Record = requires(const T& record) { record.Entity(); };

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
concept Owner = std::same_as<T, std::unique_ptr<typename T::element_type>>;

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

} // namespace velmora::SavedTree
