/*
 * Splits one line of a version list into its fields and judges which addresses count as web pages.
 * Load reads the three numbers into locals first and fills the members once all are usable, so a
 * refused line resets the product id and changes nothing else.
 */
#include "app/RyVersionsDataLine.h"

#include "core/NumberText.h"

#include <QStringList>
#include <QUrl>

#include <cmath>

namespace
{

// The whole number a field names, truncated; false for a field that is not
// a number or lies outside the int range.
bool readWholeNumber(const QString& field, int& value)
{
    const double number = RyC(field, true);
    // The bounds lie one outside the int range because the cast truncates: 2147483647.9 still fits
    // as 2147483647, while converting 2147483648 would be undefined.
    if (!HasValue(number) || number >= 2147483648.0 || number <= -2147483649.0)
        return false;
    value = static_cast<int>(number);
    return true;
}

} // namespace

bool RyVersionsDataLine::Load(const QString& line)
{
    productId = NoProduct;
    const QStringList fields = line.split(QLatin1Char(';'));
    if (fields.size() < 8 || fields.at(0) != QLatin1String("VER"))
        return false;
    int id = 0;
    int major = 0;
    int minor = 0;
    if (!readWholeNumber(fields.at(1), id) || !readWholeNumber(fields.at(3), major)
        || !readWholeNumber(fields.at(4), minor))
        return false;
    productId = id;
    productName = fields.at(2);
    majorVersion = major;
    minorVersion = minor;
    downloadAddress = fields.at(5);
    whatsNewAddress = fields.at(6);
    return true;
}

bool RyVersionsDataLine::isWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}
