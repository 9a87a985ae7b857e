#pragma once

#include <string_view>

namespace quillon {

/// Reads a command from left to right. What is not as expected throws `std::invalid_argument`, which names it.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return rest_.empty(); }
    void ExpectEnd() const;

    std::string_view Word(std::string_view expected);
    /// All that is left, spaces within it too.
    std::string_view Rest(std::string_view expected);
    /// A whole number of at least `least`.
    int Count(int least);
    /// A number that a float can hold.
    double Number();
    /// True for the first of the two words, false for the second.
    bool Choice(std::string_view yes, std::string_view no);
    void Expect(std::string_view word);

private:
    std::string_view rest_;
};

}  // namespace quillon
