/*
 * Trims a message, capitalises it and adds a stop unless punctuation ends it: "not found" becomes
 * "Not found."
 */
#include "VORWbSentence.h"

QString VORWbSentence(const std::string& text) {
  QString sentence = VORWbText(text).trimmed();
  if (sentence.isEmpty()) return sentence;
  sentence[0] = sentence[0].toUpper();
  if (!sentence.endsWith('.') && !sentence.endsWith('!') && !sentence.endsWith('?') && !sentence.endsWith(':'))
    sentence += '.';
  return sentence;
}
