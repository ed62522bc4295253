#pragma once

#include <QByteArray>

#include <ctime>

namespace support {

/// Puts the device into a time zone for as long as it lives. The zones are given by their rules, so
/// they need no zone database.
class ScopedTimeZone {
public:
    /// In 2012 it skipped 02:00 to 03:00 on 11 March, and repeated 01:00 to 02:00 on 4 November.
    static constexpr auto CHICAGO = "CST6CDT,M3.2.0,M11.1.0";
    /// In 2012 it skipped 01:00 to 02:00 on 25 March.
    static constexpr auto LONDON = "GMT0BST,M3.5.0/1,M10.5.0";
    /// In 2012 it skipped the first hour of 21 October.
    static constexpr auto SAO_PAULO = "BRT3BRST,M10.3.0/0,M2.3.0/0";
    static constexpr auto KOLKATA = "IST-5:30";

    explicit ScopedTimeZone(const QByteArray& zone) { enter(zone); }
    ~ScopedTimeZone() { enter(m_former); }
    Q_DISABLE_COPY_MOVE(ScopedTimeZone)

private:
    static void enter(const QByteArray& zone)
    {
        if (zone.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        tzset();
    }

    const QByteArray m_former = qgetenv("TZ");
};

} // namespace support
