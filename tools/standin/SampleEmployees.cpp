#include "tools/standin/SampleEmployees.h"

namespace tools {

QList<Employee> SampleEmployees::all()
{
    // The contents are HTML. Between them they have a list, bold and italic text, line breaks, and
    // web, phone and mail links, while some are plain text. The ids are words, so they cannot
    // clash with the serial numbers that StandIn::deliver() gives out.
    const Message enrollment{
        "enrollment", "Annual enrollment opens soon",
        "Annual enrollment is your chance to <b>review and change your benefits</b> for next "
        "year. Before it opens:<ul><li>Check that your dependents are up to date.</li>"
        "<li>Compare the medical options in your market.</li>"
        "<li>Confirm your beneficiaries.</li></ul>"
        "The <a href=\"https://benefits.example.com/enrollment\">enrollment guide</a> takes you "
        "through each step."};
    const Message fluShots{
        "flu-shots", "Flu shots at your facility",
        "Employee Health is giving flu shots on every shift this month. You need no appointment: "
        "bring your badge and allow about ten minutes."};
    const Message prescriptions{
        "prescriptions", "Save a trip with 90-day prescriptions",
        "If you take a medicine regularly, ask your doctor for a <b>90-day prescription</b>. You "
        "can fill it at a network pharmacy or have it mailed to your home.<br><br>"
        "<a href=\"https://pharmacy.example.com/\">Find a network pharmacy</a>"};
    const Message retirement{
        "retirement", "Your retirement statement is ready",
        "Your quarterly statement is now on the "
        "<a href=\"https://benefits.example.com/retirement\">benefits site</a>. It is a good time "
        "to look at your contribution rate.<br><br>To talk it through with a counselor, call "
        "<a href=\"tel:+18005550142\">800-555-0142</a>."};
    // Goes only to the employee who has the restoration plan.
    const Message elections{
        "elections", "Restoration Plan elections are due at the end of the month",
        "Please confirm how you would like next year's Restoration Plan benefit to be paid. "
        "<i>An election cannot be changed once the year has begun.</i><br><br>Send any questions "
        "to <a href=\"mailto:retirement@example.com\">retirement@example.com</a>."};
    const Message assistance{
        "assistance", "Someone to talk to, day or night",
        "The Employee Assistance Program offers confidential help with stress, family, legal and "
        "money matters to you and everyone in your household. You will find its number among "
        "your benefit providers in this app."};
    // Goes only to the employee without a market, and explains why the facility's details are
    // absent.
    const Message newHire{
        "new-hire", "We are setting up your benefits",
        "We are glad you have joined Ostrel. Your facility's details reach us with the next "
        "weekly update. Until then, your Human Resources office can answer any question."};

    // The inner braces hold the market, the retirement option and the medical plan: "36", "5" and
    // "251" for the first employee, whose two plan flags stay false. IDs must be in upper case,
    // since registration compares them with the upper-case form of what was typed. ZIP codes are
    // text, so "02118" keeps its zero. Messages go from oldest to newest, because registerDevice()
    // dates them one second apart in this order.
    return {
        {NASHVILLE,
         4,
         1985,
         "37203",
         "Nashville, Level 2",
         {"36", "5", "251"},
         {prescriptions, fluShots, enrollment}},
        {EXECUTIVE,
         11,
         1968,
         "95116",
         "San Jose, Level A, both extra retirement plans",
         {"3", "4", "262", true, true},
         {retirement, elections, enrollment}},
        {BOSTON,
         7,
         1992,
         "02118",
         "Boston, Essential",
         {"54", "1", "284"},
         {assistance, retirement, enrollment}},
        {OUT_OF_AREA,
         9,
         1977,
         "59601",
         "Out-of-Area Plan",
         {"9", "5", "277"},
         {prescriptions, assistance, enrollment}},
        {NO_MARKET,
         1,
         1999,
         "78701",
         "Newly hired, no market yet",
         {Benefits::NONE, "5", "277"},
         {fluShots, newHire}},
    };
}

} // namespace tools
