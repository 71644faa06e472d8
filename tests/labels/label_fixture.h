/*
 * Base for label tests that need layouts in a database and a record of what the operator would be
 * told. SetUp installs a trigger that logs stamped layouts and a message handler that stores
 * texts, fonts and sounds; TearDown removes the handler. Field layouts are built in order:
 * fieldLayout(), then record(), then field(), each attaching to the latest id kept in the fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <mutex>

#include "labels/label_messages.h"
#include "labels/label_routines.h"
#include "labels/layout_campos.h"
#include "tests/sql/sql_fixture.h"

// A scratch database with the session company 1, layouts written by the
// test, every operator message recorded and a count of date-of-use stamps.
class LabelTest : public SqlTest {
protected:
    void SetUp() override
    {
        // The function is security definer, so its insert runs with its owner's rights whatever
        // role updates the layout. The trigger fires when an update names data_utilizacao, even if
        // the value stays the same.
        scratch.exec(QStringLiteral(
            "select pkg_quelt.set_empresa(1);"
            "insert into quelt_fis.empresa (codigo_empresa, razao_social) values (1, 'Frigorifico Teste');"
            "create table public.stamp_log (id_layout_exp numeric);"
            "create function public.log_stamp() returns trigger language plpgsql security definer as $$"
            " begin insert into public.stamp_log values (new.id_layout_exp); return new; end $$;"
            "create trigger stamp after update of data_utilizacao on quelt_ven.layout_exp"
            " for each row execute function public.log_stamp();"));
        quelt::labels::EsquecerTiposColunas();
        // Label threads may call this while the test reads, hence the lock. The three lists grow
        // together: fonts[i] and sounds[i] belong to messages[i].
        quelt::labels::DefinirExibidorMensagens([this](const QString& text, int font, bool sound) {
            std::lock_guard lock(mutex);
            messages << text;
            fonts << font;
            sounds << sound;
        });
    }
    // The handler captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { quelt::labels::DefinirExibidorMensagens({}); }

    // Returns a copy taken under the lock; use it rather than messages while a label thread may
    // still be running.
    QStringList shown()
    {
        std::lock_guard lock(mutex);
        return messages;
    }
    // Counts updates, not layouts: stamping one layout twice gives 2.
    int stamps(qint64 id)
    {
        return scalar(QStringLiteral("select count(*) from public.stamp_log where id_layout_exp = %1").arg(id)).toInt();
    }

    // A template layout (NOVO_LAYOUT = 1).
    void templateLayout(int id, const QString& sql, const QString& zpl203, const QString& zpl300 = {})
    {
        // Leaves layoutId alone, so a later record() still goes to the last field layout.
        quelt::sql::Query q(db());
        q.SetSQL(QStringLiteral("insert into quelt_ven.layout_exp (id_layout_exp, descricao, sql, layout_etiqueta,"
                                " layout_etiqueta_300dpi, novo_layout, ativo) values (:ID, 'Modelo', :SQL, :Z1, :Z2, 1, 1)"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
        q.ParamByName(QStringLiteral("SQL")).SetAsString(sql);
        q.ParamByName(QStringLiteral("Z1")).SetAsString(zpl203);
        q.ParamByName(QStringLiteral("Z2")).SetAsString(zpl300);
        q.ExecSQL();
    }

    // A field layout; records and fields are added with record() and field().
    void fieldLayout(int id, const QString& sql, const char* ativo = "1")
    {
        quelt::sql::Query q(db());
        // ativo is pasted in as SQL text, while the other values are bound.
        q.SetSQL(QStringLiteral("insert into quelt_ven.layout_exp (id_layout_exp, descricao, sql, novo_layout, ativo)"
                                " values (:ID, 'Campos', :SQL, 0, %1)").arg(QString::fromLatin1(ativo)));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
        q.ParamByName(QStringLiteral("SQL")).SetAsString(sql);
        q.ExecSQL();
        layoutId = id;
    }
    void record(int ordem, bool fixo)
    {
        // Never restarts for a new layout, so record ids stay unique across the test. The insert
        // names no columns and depends on their order in the table.
        ++recordId;
        scratch.exec(QStringLiteral("insert into quelt_ven.layout_exp_registro values (%1, %2, %3, %4)")
                         .arg(fixo ? 1 : 0).arg(layoutId).arg(recordId).arg(ordem));
    }
    void field(int ordem, const QString& tipo, const QString& conteudo, QVariant tamanho = {}, const QString& formato = {},
               const QString& elimina = {})
    {
        quelt::sql::Query q(db());
        q.SetSQL(QStringLiteral(
            "insert into quelt_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato,"
            " tamanho, conteudo, nome, elimina_espaco_vazio) values (:ID, :REG, :ORDEM, :TIPO, :FORMATO, :TAMANHO,"
            " :CONTEUDO, 'campo', :ELIMINA)"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(++fieldId);
        q.ParamByName(QStringLiteral("REG")).SetAsInteger(recordId);
        q.ParamByName(QStringLiteral("ORDEM")).SetAsInteger(ordem);
        q.ParamByName(QStringLiteral("TIPO")).SetAsString(tipo);
        q.ParamByName(QStringLiteral("FORMATO")).SetAsString(formato);
        // An omitted size is stored as a typed null; toInt() on the empty QVariant would have
        // stored 0.
        tamanho.isNull() ? q.ParamByName(QStringLiteral("TAMANHO")).Clear(quelt::sql::ParamType::Integer)
                         : q.ParamByName(QStringLiteral("TAMANHO")).SetAsInteger(tamanho.toInt());
        q.ParamByName(QStringLiteral("CONTEUDO")).SetAsString(conteudo);
        q.ParamByName(QStringLiteral("ELIMINA")).SetAsString(elimina);
        q.ExecSQL();
    }

    QTemporaryDir dir;
    int layoutId = 0;
    int recordId = 0;
    int fieldId = 0;
    std::mutex mutex;
    QStringList messages;
    QList<int> fonts;
    QList<bool> sounds;
};
