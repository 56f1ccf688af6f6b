#pragma once
// The list of cash-withdrawal requests: their entries by date, a new request, the deletion of a
// request with all its rows.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/date.h"
#include "reports/estimate/request_books.h"

namespace pelt::reports::estimate {

inline constexpr std::string_view kNoRequestDateMessage = "Оберіть дату звіта!";
inline constexpr std::string_view kDeleteRequestQuestion = "Вы действительно хотите удалить отчет?";
inline constexpr std::string_view kDeleteRequestTitle = "Удаление отчета!";

struct RequestEntry {
    std::string key;
    text::Date date;
    std::string text;  // "dd/mm/yy"
};

class RequestList {
public:
    explicit RequestList(RequestBooks& books) : books_(&books) {}

    // The requests not marked deleted in date order; only those of `date` when it is not empty.
    std::vector<RequestEntry> entries(text::Date date = {}) const;
    // The request of that key, or nullopt.
    std::optional<RequestEntry> find(std::string_view key) const;
    // A new request of the date; nullopt, after the message, for the empty date.
    std::optional<RequestEntry> create(text::Date date);
    // After the question, marks the request and all its rows deleted in one transaction; false on No
    // and for an empty key (nothing chosen), which asks nothing.
    bool remove(std::string_view key);

private:
    RequestBooks* books_;
};

}  // namespace pelt::reports::estimate
