/*
 * Fills the index an EStringListError carries into a text looked up under the ErrorDisplay
 * translation context.
 */
#include "app/explained_error.h"

#include <QCoreApplication>

#include "news/news_errors.h"

namespace stampwright {

QString ListIndexErrorText(const EStringListError& e) {
    return QCoreApplication::translate("stampwright::ErrorDisplay", "List index out of bounds (%1)").arg(e.Index());
}

}  // namespace stampwright
