#include "JsonScalar.h"

#include <QJsonArray>
#include <QJsonDocument>

QByteArray JsonScalarText(const QJsonValue& value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}
