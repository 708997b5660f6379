#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/platform/RandomSource.hpp"

namespace quarry {

/// Small list helpers; "nothing" is an empty optional.
class ListUtils {
public:
    ListUtils() = delete;

    /// Appends every element of `otherList` to `list` (a list may be appended to itself) and returns `list`.
    template <typename T>
    static std::vector<T>& Add(std::vector<T>& list, const std::vector<T>& otherList) {
        if (&list == &otherList) {
            const std::vector<T> copy = otherList;
            list.insert(list.end(), copy.begin(), copy.end());
        } else {
            list.insert(list.end(), otherList.begin(), otherList.end());
        }
        return list;
    }

    /// Appends the value unless the list holds it already.
    template <typename T, typename TValue>
    static void AddUnique(std::vector<T>& list, const TValue& value) {
        if (std::find(list.begin(), list.end(), value) == list.end()) {
            list.emplace_back(value);
        }
    }

    /// Removes the first element equal to the value; nothing when there is none.
    template <typename T, typename TValue>
    static void Remove(std::vector<T>& list, const TValue& value) {
        const auto found = std::find(list.begin(), list.end(), value);
        if (found != list.end()) {
            list.erase(found);
        }
    }

    template <typename T>
    [[nodiscard]] static std::vector<T> Clone(const std::vector<T>& list) {
        return list;
    }

    /// The first `amount` elements, or the whole list when it is shorter.
    template <typename T>
    [[nodiscard]] static std::vector<T> Get(const std::vector<T>& list, int amount) {
        const std::size_t count = std::min(list.size(), static_cast<std::size_t>(std::max(amount, 0)));
        return std::vector<T>(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count));
    }

    template <typename T>
    [[nodiscard]] static std::optional<T> RandomElement(const std::vector<T>& list, engine::RandomSource& random) {
        if (list.empty()) {
            return std::nullopt;
        }
        return list[RandomIndex(list, random)];
    }

    /// Removes a uniformly chosen element (the first occurrence of its value) and returns it.
    template <typename T>
    static std::optional<T> RandomRemoveElement(std::vector<T>& list, engine::RandomSource& random) {
        if (list.empty()) {
            return std::nullopt;
        }
        T element = list[RandomIndex(list, random)];
        list.erase(std::find(list.begin(), list.end(), element));
        return element;
    }

    template <typename T>
    [[nodiscard]] static std::optional<T> TryToGet(const std::vector<T>& list, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
            return std::nullopt;
        }
        return list[static_cast<std::size_t>(index)];
    }

private:
    template <typename T>
    [[nodiscard]] static std::size_t RandomIndex(const std::vector<T>& list, engine::RandomSource& random) {
        return static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())));
    }
};

}  // namespace quarry
