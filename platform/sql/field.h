#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include "platform/sql/types.h"

namespace quelt::sql {

class Dataset;

// Description of a column of a dataset.
struct FieldDef {
    QString name;  // upper-case
    FieldKind kind = FieldKind::Text;
    unsigned typeOid = 0;  // server type, 0 for in-memory columns
    int size = 0;          // text width where known
    QString serverName;    // the name exactly as the server spelled it (empty for in-memory columns)
};

// A column of a dataset, read and written at the dataset's current record.
// Fields are owned by their dataset and rebuilt when it opens again.
class Field {
public:
    Field(Dataset* dataset, int index) : dataset_(dataset), index_(index) {}

    const QString& FieldName() const;
    FieldKind Kind() const;
    int Index() const { return index_; }
    int Size() const;
    bool IsBlob() const { return Kind() == FieldKind::Blob; }

    bool IsNull() const;
    QVariant Value() const;
    QVariant OldValue() const;
    QString AsString() const;
    double AsFloat() const;
    qint64 AsInteger() const;
    QDateTime AsDateTime() const;
    QByteArray AsBytes() const;
    bool AsBoolean() const;

    // Writing requires the dataset to be in Edit or Insert state.
    void SetValue(const QVariant& v);
    void SetAsString(const QString& v) { SetValue(QVariant(v)); }
    void SetAsFloat(double v) { SetValue(QVariant(v)); }
    void SetAsInteger(qint64 v) { SetValue(QVariant(v)); }
    void SetAsDateTime(const QDateTime& v) { SetValue(QVariant(v)); }
    void Clear() { SetValue(QVariant()); }

    // True when the value in the edit buffer differs from the record's
    // value before editing (for blobs: the content was replaced).
    bool Modified() const;

    // Display settings kept by the dataset under the field's name, so they
    // survive a reopen.
    QString DisplayLabel() const;
    QString DisplayFormat() const;
    bool Visible() const;
    void SetDisplayLabel(const QString& label);
    void SetDisplayFormat(const QString& mask);
    void SetVisible(bool visible);
    // The value formatted with the display mask, as grids show it.
    QString DisplayText() const;

private:
    Dataset* dataset_;
    int index_;
};

} // namespace quelt::sql
