#include "framework/record_set/quarter.h"

#include <array>

namespace pelt::framework::record_set {

int quarterOf(const text::Date& date) { return date.month < 1 || date.month > 12 ? 0 : (date.month + 2) / 3; }

text::Date quarterStart(int year, int quarter) { return {year, 3 * quarter - 2, 1}; }

std::string periodWords(const text::Date& date) {
    static constexpr std::array<const char*, 4> kWords = {"перший квартал", "перше півріччя", "9 місяців",
                                                          "год"};
    const int q = quarterOf(date);
    return q == 0 ? std::string() : std::string(kWords[q - 1]) + " " + std::to_string(date.year);
}

}  // namespace pelt::framework::record_set
