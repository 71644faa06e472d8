-- The keys of the operations the stations confirmed: a box, a group, a
-- return, a reversal, a stop. Each confirmation carries a key (a UUID) made
-- when the operator starts it and kept with the box in hand until it is
-- recorded or given up; the row is written in the same transaction that
-- records the operation. When the connection is lost at or after the
-- commit, a new session asks whether the key is here: the operation was
-- recorded exactly when its key is. The unique key also keeps a repeated
-- confirmation with the same key from recording twice.
CREATE TABLE IF NOT EXISTS quelt.operacao_confirmada (
    chave uuid NOT NULL,
    operacao varchar(30) NOT NULL,
    usuario name NOT NULL DEFAULT session_user,
    data_hora timestamp(0) NOT NULL DEFAULT localtimestamp(0)
);
CREATE UNIQUE INDEX IF NOT EXISTS operacao_confirmada_chave_uk ON quelt.operacao_confirmada (chave);
CREATE INDEX IF NOT EXISTS operacao_confirmada_data_ix ON quelt.operacao_confirmada (data_hora);

-- Inside the operation's transaction: a key already recorded raises
-- unique_violation (23505), which undoes the whole operation.
CREATE OR REPLACE FUNCTION quelt.registra_operacao(p_chave uuid, p_operacao text)
RETURNS void
LANGUAGE sql
AS $$
    INSERT INTO quelt.operacao_confirmada (chave, operacao) VALUES (p_chave, p_operacao);
$$;

CREATE OR REPLACE FUNCTION quelt.operacao_registrada(p_chave uuid)
RETURNS boolean
LANGUAGE sql
STABLE
AS $$
    SELECT EXISTS (SELECT 1 FROM quelt.operacao_confirmada WHERE chave = p_chave);
$$;
