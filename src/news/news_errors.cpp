#include "news/news_errors.h"

namespace stampwright {

std::string SystemErrorText(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n' || text.back() == '.'))
        text.pop_back();
    return text;
}

}  // namespace stampwright
