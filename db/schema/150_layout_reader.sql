-- The role a label layout's stored query runs under: it owns
-- quelt.consulta_layout, the security-definer function the query runs in
-- (151_layout_query_function.sql), and may read the schema family and call
-- its routines, and write nothing. Layout SQL is stored code that anyone who
-- may edit layouts can change, so it never runs with the printing user's
-- rights, and its rights reach only what layouts are about: the family's
-- schemas as they are when this script runs (run it again after adding
-- tables), never a schema or table created later, and not the session rows.
--
-- Nobody is a member: operators reach the layouts' reads through the
-- function only, so they never hold (nor can take) the reader's rights.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'quelt_layout_reader') THEN
        CREATE ROLE quelt_layout_reader NOLOGIN NOINHERIT;
    END IF;
END
$$;

-- The family's schemas.
CREATE OR REPLACE FUNCTION pg_temp.esquemas_da_familia() RETURNS text[]
LANGUAGE sql IMMUTABLE AS $$
    SELECT ARRAY['quelt', 'quelt_fis', 'quelt_mat', 'quelt_pcp', 'quelt_pec', 'quelt_rh', 'quelt_ven',
                 'pkg_quelt', 'pkg_erro', 'pkg_rpl', 'pkg_lote_entrada', 'pkg_item_recepcao_produto',
                 'pkg_historico_horas_tabela_pcp', 'pkg_linha_producao', 'pkg_quarteio',
                 'pkg_regra_quarteio_automatico', 'pkg_pallet', 'pkg_parametro_balanca_item',
                 'pkg_pesagem_desossa', 'pkg_item_pedido_lote', 'pkg_layout_exp',
                 'pkg_inconsistencia_contabil']
$$;

-- Earlier versions made the module's role a member, gave the reader every
-- table and schema the loading role would create anywhere, and every
-- schema whose name began like the family's: all of that is taken back.
DO $$
DECLARE
    s text;
BEGIN
    IF EXISTS (SELECT 1 FROM pg_auth_members m
                WHERE m.roleid = 'quelt_layout_reader'::regrole AND m.member = 'quelt_user'::regrole) THEN
        REVOKE quelt_layout_reader FROM quelt_user;
    END IF;
    FOR s IN SELECT nspname FROM pg_namespace
              WHERE nspname <> ALL (pg_temp.esquemas_da_familia())
                AND nspname NOT LIKE 'pg\_%' AND nspname <> 'information_schema'
    LOOP
        EXECUTE format('REVOKE ALL ON SCHEMA %I FROM quelt_layout_reader', s);
        EXECUTE format('REVOKE ALL ON ALL TABLES IN SCHEMA %I FROM quelt_layout_reader', s);
        EXECUTE format('REVOKE ALL ON ALL FUNCTIONS IN SCHEMA %I FROM quelt_layout_reader', s);
    END LOOP;
END
$$;
ALTER DEFAULT PRIVILEGES REVOKE SELECT ON TABLES FROM quelt_layout_reader;
ALTER DEFAULT PRIVILEGES REVOKE USAGE ON SCHEMAS FROM quelt_layout_reader;

DO $$
DECLARE
    s text;
BEGIN
    FOREACH s IN ARRAY pg_temp.esquemas_da_familia() LOOP
        IF EXISTS (SELECT 1 FROM pg_namespace WHERE nspname = s) THEN
            EXECUTE format('GRANT USAGE ON SCHEMA %I TO quelt_layout_reader', s);
            EXECUTE format('GRANT SELECT ON ALL TABLES IN SCHEMA %I TO quelt_layout_reader', s);
            EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO quelt_layout_reader', s);
        END IF;
    END LOOP;
END
$$;

-- The session rows hold what the host left for the module, a password
-- among them for hosts that connected with one: no layout reads them.
REVOKE ALL ON quelt.quelt_session FROM quelt_layout_reader;
