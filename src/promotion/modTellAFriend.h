// The friend referral: the checks of the exit screen's form and the referral page's address.
#pragma once

#include <QString>

class QWidget;

namespace modTellAFriend {

// The form's five boxes, in the order their values are taken.
enum class Field { ReferrerName, ReferrerEmail, ReferralMessage, FriendName, FriendEmail };
inline constexpr int kFieldCount = 5;

// The text a box shows while it holds nothing of the user's.
QString Placeholder(Field field);
// The text a box holds when the form opens: its placeholder, the message's with a line break.
QString InitialText(Field field);

// The values of the last submission, trimmed, kept for the life of the program.
extern QString strReferrerName;
extern QString strReferrerEmail;
extern QString strReferralMessage;
extern QString strFriendName;
extern QString strFriendEmail;
extern QString strReferralURL;

// Removes leading and trailing spaces (code 32) only; tabs and line breaks stay.
QString TrimSpaces(const QString &text);

// What a box shows when it gains the focus (its placeholder is taken away) and when it loses
// it (an empty box gets its placeholder back).
QString TextOnFocusIn(Field field, const QString &text);
QString TextOnFocusOut(Field field, const QString &text);

// The form's submission: keeps the five trimmed values in the module's strings, checks the two
// e-mail addresses, then hands over to SubmitReferral. The first complaint is shown as an
// error message over parent and ends the submission.
void SubmitForm(QWidget *parent, const QString &name, const QString &email, const QString &message,
                const QString &friendName, const QString &friendEmail);

// The complaint about the two e-mail addresses of the form, or an empty string.
QString CheckEmailAddresses(const QString &email, const QString &friendEmail);
// The complaint about the module's five values (empty or still a placeholder), or an empty
// string.
QString CheckReferralDetails();
// The referral page's address for the module's five values; every value is percent-encoded as
// UTF-8, so nothing in it can change or cut the query.
QString ComposeReferralURL();

// Checks the module's five values, then composes strReferralURL and opens it.
void SubmitReferral(QWidget *parent = nullptr);
void OpenReferralPage();

} // namespace modTellAFriend
