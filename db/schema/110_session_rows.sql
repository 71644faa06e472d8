-- The host leaves its connection parameters in quelt.quelt_session on its
-- own connection. Every session sees the same table, so each row records
-- the backend that wrote it and the module reads only its own session's rows.
ALTER TABLE quelt.quelt_session ADD COLUMN IF NOT EXISTS id_sessao integer DEFAULT pg_backend_pid();

-- Columns the accounting inconsistency screen lists.
ALTER TABLE quelt_fis.inconsistencia_contabilizacao ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
ALTER TABLE quelt_fis.inconsistencia_contabilizacao ADD COLUMN IF NOT EXISTS chave varchar(200);
ALTER TABLE quelt_fis.inconsistencia_contabilizacao ADD COLUMN IF NOT EXISTS documento varchar(200);
