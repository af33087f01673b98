#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// The number rule of every spreadsheet the program writes: the report
// export's and the main program's list exports. Qt Core only, so that the
// main program's widget-free core can use it.
namespace rapor {

// A text written exactly in one of the forms the program shows numbers in:
// an optional "-", the whole part "0" or digits without a leading zero,
// either grouped by "." in threes or plain, and optionally "," and decimals:
// "1.234,50", "1250", "12,5", "-3", "0". Its value, how many decimals it
// shows and whether its whole part shows in groups (true too for fewer than
// four digits, which look the same either way). Nothing for any other text
// ("0012", "05321234567", "18.12.2026", "1234.567", "12,50 TL", "=1+1"), for
// a negative zero, and for more than 15 digits, which a spreadsheet's number
// no longer holds exactly.
struct Amount {
    double value = 0;
    int decimals = 0;
    bool grouped = true;
};
std::optional<Amount> amountOf(const QString &text);

// The number format that shows the amount in a spreadsheet as its text
// showed it: "#,##0.00" for "1.234,50" and "12,50", "0.0" for "1234,5", "0"
// for "1250". The codes are the file's own (English) form; a spreadsheet in a
// Turkish locale shows 1234.5 under "#,##0.00" as "1.234,50".
QByteArray numberFormat(const Amount &amount);

// One column of a sheet, told numbers or text whole so that it sorts and
// sums. Its data (what stands below its header) go in as numbers when every
// filled text of them is an amount; one other text ("0012" beside "17", a
// phone number, a date, "=1+1") keeps the whole column text.
class NumberColumn {
  public:
    // One text of the column's data; an empty one is passed over.
    void add(const QString &text);
    // At least one amount and nothing else.
    bool numbers() const { return amounts_ && !others_; }

  private:
    bool amounts_ = false, others_ = false;
};

} // namespace rapor
