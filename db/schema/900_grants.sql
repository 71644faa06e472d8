-- The module's role may use every schema object of the family.
DO $$
DECLARE
    s text;
BEGIN
    FOREACH s IN ARRAY ARRAY['quelt', 'quelt_fis', 'quelt_mat', 'quelt_pcp', 'quelt_pec', 'quelt_rh', 'quelt_ven',
                             'pkg_quelt', 'pkg_erro', 'pkg_rpl', 'pkg_lote_entrada', 'pkg_item_recepcao_produto',
                             'pkg_historico_horas_tabela_pcp', 'pkg_linha_producao', 'pkg_quarteio',
                             'pkg_regra_quarteio_automatico', 'pkg_pallet', 'pkg_parametro_balanca_item',
                             'pkg_pesagem_desossa', 'pkg_item_pedido_lote', 'pkg_layout_exp',
                             'pkg_inconsistencia_contabil']
    LOOP
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO quelt_user', s);
        EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO quelt_user', s);
        EXECUTE format('GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO quelt_user', s);
        EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO quelt_user', s);
    END LOOP;
END
$$;

-- Rows no operator changes once written: the weighing log holds the
-- events and the supervisors' releases, so the module's role may add rows
-- and read them, never change, delete or empty them (the module never
-- does). Weighings and stock rows the module changes with its own plain
-- statements stay writable (docs/installing.md says what that allows).
REVOKE UPDATE, DELETE, TRUNCATE ON quelt_pec.pesagem_desossa_log FROM quelt_user;

-- The per-session lists are reached through the view quelt.clausula_in
-- only; the table behind it is no operator's to read or write directly.
REVOKE ALL ON quelt.clausula_in_sessao FROM quelt_user;
